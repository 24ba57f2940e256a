#pragma once

#include <string>

namespace Ombrisel2 {

/// What the settings screen keeps.
struct OptionData {
    /// From 0 to 1.
    float bgmVolume = 0.5f;
    float seVolume = 0.5f;
    bool filter = false;
    /// The last transfer code that this device was given.
    std::string prevSave;
};

}  // namespace Ombrisel2
