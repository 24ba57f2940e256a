#pragma once

#include "support/TestData.h"

namespace Ombrisel2 {

/// Plays `data` up to a save that has something in every record: a boss battle under way, and `questCount`
/// quests visited at every level on `cellsPerLevel` cells each.
void PlayToLateGame(TestData& data, int questCount, int cellsPerLevel);

}  // namespace Ombrisel2
