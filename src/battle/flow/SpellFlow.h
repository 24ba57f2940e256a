#pragma once

#include "battle/model/Cell.h"
#include "engine/routine/Routine.h"

namespace Ombrisel2 {

/// Lets the player aim the spell of a figure in the hand and confirm it, and casts it unless they cancel.
Routine OfferSpell(int slot);

/// Casts the spell of a figure in the hand of the side whose turn it is. An area spell ignores the aim.
Routine CastSpell(int slot, Cell aim);

}  // namespace Ombrisel2
