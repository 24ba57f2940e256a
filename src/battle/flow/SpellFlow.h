#pragma once

#include "battle/rules/BattleSpell.h"
#include "engine/routine/Routine.h"

namespace Ombrisel2 {

/// Lets the player aim the spell of a figure in the hand and confirm it, and casts it unless they cancel.
Routine OfferSpell(int slot);

/// Casts the spell of a figure in the hand of the side whose turn it is, and shows what it does. An area
/// spell ignores the aim.
Routine CastSpell(int slot, BattleSpell::Aim aim);

}  // namespace Ombrisel2
