#pragma once

#include <optional>
#include <string>

#include "data/master/MasterTables.h"
#include "data/save/SaveData.h"

namespace Ombrisel2 {

/// Names the first thing in a save that the game would look up or index with in vain. A save comes from
/// outside, so none is played before it has passed. The piece's cell is checked against its map when that is
/// loaded.
std::optional<std::string> FindSaveFault(const SaveData& save, const MasterTables& masters);

}  // namespace Ombrisel2
