#pragma once

#include "battle/rules/AttackPoint.h"
#include "engine/routine/Routine.h"

namespace Ombrisel2 {

/// Makes a placement for the side whose turn it is, and shows all that follows from it.
Routine PlayMove(int slot, Cell cell);

/// Shows the opponent's counter-attack striking back for that much, if it does.
Routine ShowCounterHit(int damage);

}  // namespace Ombrisel2
