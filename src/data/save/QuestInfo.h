#pragma once

#include <list>

namespace Ombrisel2 {

/// The progress in one quest, over all its levels.
struct QuestInfo {
    enum class QuestInfoBit { PlayOpeningCutScene, PlayEndingCutScene };

    int questId = 0;
    int crownCount = 0;
    int clearCount = 0;
    /// The `QuestInfoBit` flags.
    int bitData = 0;
    bool isNew = false;

    bool isClear() const { return clearCount > 0; }
};

/// The quests' records by ascending id. A quest without one reads as blank.
struct QuestInfoList {
    /// As a quest id: the quest of the board run.
    static constexpr int currentQuest = -1;

    std::list<QuestInfo> questInfo;

    QuestInfo* Find(int questId);
    const QuestInfo* Find(int questId) const;
    QuestInfo& FindOrCreate(int questId);
    /// The record of the run's quest in the live save, or null.
    static QuestInfo* GetCurrentData();

    /// Both make the record when it is missing.
    bool IsBit(int questId, QuestInfo::QuestInfoBit bit);
    void SetBit(int questId, QuestInfo::QuestInfoBit bit);

    bool IsClear(int questId) const;
    bool IsNew(int questId) const;
    void SetNew(int questId, bool isNew) { FindOrCreate(questId).isNew = isNew; }

    int GetClearCount(int questId = currentQuest) const;
    /// Adds to the count.
    void SetClearCount(int questId = currentQuest, int count = 1);
    int GetCrownCount(int questId) const;
    void AddCrownCount(int count, int questId = currentQuest);
};

}  // namespace Ombrisel2
