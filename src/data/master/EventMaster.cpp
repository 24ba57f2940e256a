/*
 * Numbers and reads the replayable events, and decides from the live save whether they are open.
 * `HasPlayable` builds on `GetList` and on `IsLocked`, which looks at either the scenes played or
 * the cut-scene flags.
 */
#include "data/master/EventMaster.h"

#include "data/global/GlobalData.h"
#include "engine/base/RunStatic.h"

namespace Ombrisel2 {
namespace {

RunStatic<int> nextKey{1};

}  // namespace

bool EventMaster::Set(CellReader& cells) {
    ID = (*nextKey)++;
    cells.Read(cutSceneID, questID, description, unlocked, flagname);
    if (!cells.ReadOrZero(value) || !cells.ReadOrZero(questLvCount)) cells.LogCells();
    return true;
}

std::string EventMaster::Description() const {
    return TextMaster::GetText(description);
}

bool EventMaster::IsLocked() const {
    if (flagname.empty()) return !unlocked && !LiveSave().questDataList.IsPlayedCutScene(cutSceneID);

    // With `value` 1 and `questLvCount` 2, flags of 1, 0 and 1 at levels 1 to 3 open the event. A
    // missing flag does not match, and `unlocked` has no say here.
    int matching = 0;
    for (int level = 1; level <= Define::maxChapter; ++level) {
        const CutSceneFlagInfo* flag =
            LiveSave().cutSceneFlagData.FindNull(fmt::format("{}_{}", flagname, level));
        if (flag && flag->value == value) ++matching;
    }
    return matching < questLvCount;
}

std::vector<const EventMaster*> EventMaster::GetList(int questID) {
    return Masters().eventMaster.FindAll([&](const EventMaster& event) { return event.questID == questID; });
}

// A quest without events gives false, as `all_of` is true for an empty list.
bool EventMaster::HasPlayable(int questID) {
    return LiveSave().questInfoList.IsClear(questID) &&
           !std::ranges::all_of(GetList(questID), &EventMaster::IsLocked);
}

}  // namespace Ombrisel2
