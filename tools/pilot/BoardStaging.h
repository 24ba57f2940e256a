#pragma once

#include <vector>

#include "engine/base/Random.h"
#include "pilot/Staging.h"
#include "questboard/board/SugorokuSystem.h"

namespace Ombrisel2 {

namespace Staging {

/// Opens the menu with an empty save, and loads the tables of the quest's board.
void LoadBoard(Pilot& pilot, int questId);

/// The cells of the run's board, at the run's level, whose likeliest panel has that effect.
std::vector<MapCell> CellsWith(const SugorokuData& run, PanelEffect effect);

/// Opens a rich save in which a party of three stands on the first such cell of a quest, at the level of its
/// chapter, and waits for a direction.
void OpenBoardAt(Pilot& pilot, int questId, PanelEffect effect, const Prepare& prepare = {});

/// Opens a rich save in which a random party has just stepped on a random panel of a random quest. Every
/// effect that the board has is as likely as any other.
void OpenAnyPanel(Pilot& pilot, RandomGenerator& random);

/// Prepares the saved battle of the leader against an enemy, on the cell under the piece.
void SetEnemy(SaveData& save, int enemyId);

}  // namespace Staging

}  // namespace Ombrisel2
