#pragma once

#include "shell/widget/Carousel.h"

namespace Ombrisel2 {

/// Gives a carousel `count` cells. Its pattern holds the faces "tab0", "tab1"..., hidden; each cell shows its
/// own.
inline void FillWithTabs(Carousel& carousel, int count) {
    carousel.Fill(count, [](Node* cell, int i) { cell->Require("tab" + std::to_string(i)).SetActive(true); });
}

}  // namespace Ombrisel2
