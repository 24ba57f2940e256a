#pragma once

#include <functional>

#include "engine/routine/Routine.h"

namespace Ombrisel2 {

namespace GameFlow {

/// Offers to raise the rarity cap of a figure's equipment slot by one, for gold. `result` learns whether it
/// was raised.
Routine BuyFigureEquipCategory(int figureId, int categoryIdx, std::function<void(bool)> result = {});

}  // namespace GameFlow

}  // namespace Ombrisel2
