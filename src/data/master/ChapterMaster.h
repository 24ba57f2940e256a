#pragma once

#include <optional>
#include <vector>

#include "data/master/IParameter.h"

namespace Ombrisel2 {

/// One chapter of the adventure, with its quests. The ids run from 0.
struct ChapterMaster : IParameter {
    static constexpr char tableName[] = "chaptermaster";

    int nameID = 0;
    std::string iconName;
    /// The crowns that open it.
    int unlockCrown = 0;
    /// The characters' rank cap while it is the newest chapter.
    int maxRank = 0;
    std::string prefabName;
    /// 0 or less is an empty slot.
    std::array<int, 5> mainQuest{};
    std::array<int, 5> subQuest{};
    int description = 0;
    int prologueCutScene = 0;

    bool Set(CellReader& cells);

    std::string GetName() const;
    std::string GetDescriptionText() const;

    /// The main quests and then the side quests, without the empty slots.
    std::vector<int> QuestIds() const;
    bool FindQuestId(int questId) const;
    std::optional<int> GetLastMainQuest() const;
    bool IsAllClearMainQuest() const;
    /// The crowns that its quests can give by now.
    int ChapterCrownCount() const;
    /// The crowns won in them.
    int GetCrownCount() const;
};

}  // namespace Ombrisel2
