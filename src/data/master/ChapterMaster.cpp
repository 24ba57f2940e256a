/*
 * Answers questions about a chapter from its quest slots, the quest table and the live save.
 * `QuestIds` gathers the filled slots, and both crown counts add up one `QuestMaster` method over
 * them. Nothing is cached here, so each call works its result out anew.
 */
#include "data/master/ChapterMaster.h"

#include "core/util/Saturate.h"
#include "data/global/GlobalData.h"

namespace Ombrisel2 {
namespace {

int SumOverQuests(const ChapterMaster& chapter, int (QuestMaster::*count)() const) {
    int sum = 0;
    for (const int id : chapter.QuestIds())
        sum = SaturatingAdd(sum, (Masters().questMaster.Get(id).*count)());
    return sum;
}

}  // namespace

bool ChapterMaster::Set(CellReader& cells) {
    return cells.Read(ID, nameID, iconName, unlockCrown, maxRank, prefabName, mainQuest, subQuest,
                      description, prologueCutScene);
}

std::string ChapterMaster::GetName() const {
    return TextMaster::GetText(nameID);
}

std::string ChapterMaster::GetDescriptionText() const {
    return TextMaster::GetText(description);
}

std::vector<int> ChapterMaster::QuestIds() const {
    std::vector<int> ids(mainQuest.begin(), mainQuest.end());
    ids.insert(ids.end(), subQuest.begin(), subQuest.end());
    std::erase_if(ids, [](int id) { return id <= 0; });
    return ids;
}

bool ChapterMaster::FindQuestId(int questId) const {
    return Contains(mainQuest, questId) || Contains(subQuest, questId);
}

// Searches from the back, since the last slots can be empty: {11, 12, 0, 0, 0} gives 12. Without a
// main quest there is no value.
std::optional<int> ChapterMaster::GetLastMainQuest() const {
    const auto last = std::find_if(mainQuest.rbegin(), mainQuest.rend(), [](int id) { return id > 0; });
    return last == mainQuest.rend() ? std::nullopt : std::optional(*last);
}

// Empty slots count as cleared, so a chapter without main quests is clear.
bool ChapterMaster::IsAllClearMainQuest() const {
    return std::ranges::all_of(mainQuest,
                               [](int id) { return id <= 0 || LiveSave().questInfoList.IsClear(id); });
}

int ChapterMaster::ChapterCrownCount() const {
    return SumOverQuests(*this, &QuestMaster::QuestCrownCount);
}

int ChapterMaster::GetCrownCount() const {
    return SumOverQuests(*this, &QuestMaster::GetCrownCount);
}

}  // namespace Ombrisel2
