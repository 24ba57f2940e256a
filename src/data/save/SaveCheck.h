#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/master/MasterTables.h"
#include "data/save/SaveData.h"

namespace Ombrisel2 {

/// Names the first thing in a save that the game would look up or index with in vain. A save comes from
/// outside, so none is played before it has passed. Records of quests that the tables no longer have are kept
/// for a version that has them again: they are only ever found by id.
std::optional<std::string> FindSaveFault(const SaveData& save, const MasterTables& masters);

/// Takes out of a save every reference to a table row that an update has taken away, in the least way that
/// keeps it playable, and names each change for the log; it runs before `FindSaveFault`, which then refuses
/// only records that are broken in themselves. A game that was updated after its tables changed thus goes on
/// with all the rest:
/// - the run ends, as a return to the map would end it, if its quest is gone, or, once it has started up, the
///   cell of its piece, that cell's board row or ground that the piece can stand on (checked where the
///   board's files are loaded), or the foe of the battle that it is fighting or has yet to settle, or of the
///   cut-scene battle that it is to fight; a cut-scene battle that is won or lost, and only waits for its
///   scene to go on, needs no foe;
/// - a chapter falls back to the one that now lists the run's quest, or else to the nearest below it;
/// - a foe that is gone leaves the battle record, and a cut-scene foe is cleared;
/// - a battle's objects and spoils that are gone are dropped, and a field theme falls back to the first;
/// - items, pieces of equipment and figures that are gone leave the belongings and every troop.
/// A character that is gone stays a fault: its troops, and its place in the party, would go with it.
std::vector<std::string> DropGoneContent(SaveData& save, const MasterTables& masters);

}  // namespace Ombrisel2
