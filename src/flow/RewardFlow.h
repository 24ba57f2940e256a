#pragma once

#include "data/master/QuestMapMaster.h"
#include "data/master/SugorokuPanelMaster.h"
#include "engine/routine/Routine.h"

// Each routine gives all that it has to give in its first step, and only then shows it. A caller that marks a
// prize as taken in that same frame can thus be interrupted anywhere without loss.
namespace Ombrisel2::GameFlow {

/// Gives the prize of the panel under the piece, or on the goal its reward, and the completion reward if due.
Routine GetItem(int treadureItemId);
Routine GetItem(int treadureItemId, SugorokuPanelMaster panel);
/// Opens the chest of any cell of the board.
Routine GetItem(MapCell cell);
/// Gives the level's completion reward, once, when all its chests are open.
Routine ChestComplete();
/// Shows the crown that the goal has given.
Routine GetCrown();
/// Adds the first character whom a cleared quest has unlocked and who has not joined yet.
Routine GetCharacter();

}  // namespace Ombrisel2::GameFlow
