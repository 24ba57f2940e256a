/*
 * Keeps one record per quest, with its clears, crowns and flags, in a list sorted by id. Plain
 * reads answer 0 or false for a quest without a record, while the writes, and also IsBit, go
 * through FindOrCreate and add one.
 */
#include "data/save/QuestInfo.h"

#include "core/util/Saturate.h"
#include "data/global/GlobalData.h"

namespace Ombrisel2 {
namespace {

// Swaps `currentQuest` for the quest of the live run and passes other ids through. Find,
// FindOrCreate and the methods that call them directly do not do this, so there -1 would be looked
// up, or even stored, as an id of its own.
int Resolve(int questId) {
    return questId == QuestInfoList::currentQuest ? LiveSave().sugorokuData.questId : questId;
}

}  // namespace

QuestInfo* QuestInfoList::Find(int questId) {
    return FindBy(questInfo, &QuestInfo::questId, questId);
}

const QuestInfo* QuestInfoList::Find(int questId) const {
    return FindBy(questInfo, &QuestInfo::questId, questId);
}

QuestInfo& QuestInfoList::FindOrCreate(int questId) {
    if (QuestInfo* found = Find(questId)) return *found;
    // Keeps the ids ascending: with 1 and 4 present, 3 goes in before 4.
    const auto later =
        std::ranges::find_if(questInfo, [&](const QuestInfo& info) { return info.questId > questId; });
    return *questInfo.insert(later, {.questId = questId});
}

QuestInfo* QuestInfoList::GetCurrentData() {
    return LiveSave().questInfoList.Find(Resolve(currentQuest));
}

bool QuestInfoList::IsBit(int questId, QuestInfo::QuestInfoBit bit) {
    return (FindOrCreate(questId).bitData >> ToInt(bit) & 1) != 0;
}

void QuestInfoList::SetBit(int questId, QuestInfo::QuestInfoBit bit) {
    FindOrCreate(questId).bitData |= 1 << ToInt(bit);
}

bool QuestInfoList::IsClear(int questId) const {
    const QuestInfo* info = Find(questId);
    return info && info->isClear();
}

bool QuestInfoList::IsNew(int questId) const {
    const QuestInfo* info = Find(questId);
    return info && info->isNew;
}

int QuestInfoList::GetClearCount(int questId) const {
    const QuestInfo* info = Find(Resolve(questId));
    return info ? info->clearCount : 0;
}

void QuestInfoList::SetClearCount(int questId, int count) {
    QuestInfo& info = FindOrCreate(Resolve(questId));
    // With 2 clears so far, a count of 1 makes 3, not 1.
    info.clearCount = SaturatingAdd(info.clearCount, count);
}

int QuestInfoList::GetCrownCount(int questId) const {
    const QuestInfo* info = Find(questId);
    return info ? info->crownCount : 0;
}

void QuestInfoList::AddCrownCount(int count, int questId) {
    QuestInfo& info = FindOrCreate(Resolve(questId));
    info.crownCount = SaturatingAdd(info.crownCount, count);
}

}  // namespace Ombrisel2
