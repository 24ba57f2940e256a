#pragma once

#include <optional>
#include <string>

#include "data/master/MasterTables.h"
#include "data/save/SaveData.h"

namespace Ombrisel2 {

/// Names the first thing in a save that the game would look up or index with in vain. A save comes from
/// outside, so none is played before it has passed. Records of quests that the tables no longer have are kept
/// for a version that has them again: they are only ever found by id.
std::optional<std::string> FindSaveFault(const SaveData& save, const MasterTables& masters);

/// Names what the tables no longer hold of a sound run: its quest, or, once it has started up, the cell of
/// its piece or that cell's board row (checked where the board's files are loaded). A game that was updated
/// after a board was redrawn ends such a run rather than refuse the save.
std::optional<std::string> FindRunMisfit(const SugorokuData& run, const MasterTables& masters);

}  // namespace Ombrisel2
