#pragma once

#include "engine/routine/Routine.h"

namespace Ombrisel2::GameFlow {

/// With the screen faded out: builds the board of the saved run's quest, saves and fades in. A new run spends
/// its quest's ticket first.
Routine GotoSugorokuSequence(int questId, bool resume);
/// Fades out of the quest, ends the run and fades in on the maps.
Routine GotoMapSelectSequence();
/// Takes the tickets that the saved run's quest and level cost.
void UseTicket();
/// Moves the piece to its cell's warp target behind a fade; unless forced, only from a warp panel.
Routine Warp(bool force);

}  // namespace Ombrisel2::GameFlow
