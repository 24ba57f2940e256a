/*
 * Records what happened on the board cells of each quest level, which rewards were given and which
 * cut scenes have played. Most lookups search a list from the front, and the writing paths make a
 * missing entry on the way. The chest functions turn cell indexes into coordinates and test a flag
 * in the live save's kept record, not in the run's temporary one.
 */
#include "data/save/QuestData.h"

#include "core/util/ExMethod.h"
#include "data/global/GlobalData.h"

namespace Ombrisel2 {

QuestPanelInfo* QuestData::GetPanelInfo(int x, int y) {
    // Casting the const away is sound because this overload is called on a QuestData that is not
    // const itself.
    return const_cast<QuestPanelInfo*>(std::as_const(*this).GetPanelInfo(x, y));
}

const QuestPanelInfo* QuestData::GetPanelInfo(int x, int y) const {
    return FindIf(panelInfo, [&](const QuestPanelInfo& cell) { return cell.x == x && cell.y == y; });
}

QuestPanelInfo& QuestData::GetOrCreatePanelInfo(int x, int y) {
    QuestPanelInfo* cell = GetPanelInfo(x, y);
    return cell ? *cell : panelInfo.emplace_back(QuestPanelInfo{.x = x, .y = y});
}

void QuestData::SetPanelInfo(int x, int y, const std::function<int(int)>& change) {
    QuestPanelInfo& cell = GetOrCreatePanelInfo(x, y);
    // `change` gets 0 for a cell that had no entry. The reference is held across the call, so
    // `change` must not add cells to this quest.
    cell.Value = change(cell.Value);
}

bool QuestData::IsBit(int x, int y, QuestPanelInfo::PanelInfoBit bit) const {
    const QuestPanelInfo* cell = GetPanelInfo(x, y);
    return cell && cell->IsBit(bit);
}

bool QuestData::IsGetItem(RewardType itemType, int itemId) const {
    return Contains(getItemList, QuestGetItem{itemType, itemId});
}

QuestData* QuestDataList::Find(int questId, int questLevel) {
    return FindIf(questData, [&](const QuestData& data) {
        return data.questId == questId && data.questLevel == questLevel;
    });
}

QuestData& QuestDataList::Insert(int questId, int questLevel) {
    // Stops at the first record that sorts after the new one: among (1,1), (1,3) and (2,1), a new
    // (1,2) goes before (1,3). With no later record it goes to the end. The list leaves references
    // to the other records valid.
    const auto later = std::ranges::find_if(questData, [&](const QuestData& data) {
        return std::pair(data.questId, data.questLevel) > std::pair(questId, questLevel);
    });
    return *questData.insert(later, {.questId = questId, .questLevel = questLevel, .isNew = true});
}

QuestData& QuestDataList::GetData(int questId, int questLevel) {
    QuestData* data = Find(questId, questLevel);
    return data ? *data : Insert(questId, questLevel);
}

QuestData& QuestDataList::GetCurrentData() {
    const SugorokuData& run = LiveSave().sugorokuData;
    return LiveSave().questDataList.GetData(run.questId, run.questLevel);
}

QuestData& QuestDataList::GetTmpData() {
    return LiveSave().questDataList.tmpQuestData;
}

void QuestDataList::ResetTmp() {
    GetTmpData() = {};
}

int QuestDataList::GetChestCount(int questId, int questLevel, std::span<const int> cells) {
    return static_cast<int>(cells.size() - GetNotGotChestList(questId, questLevel, cells).size());
}

std::vector<int> QuestDataList::GetNotGotChestList(int questId, int questLevel, std::span<const int> cells) {
    // GetData makes a missing record, marked as new, so even counting the chests of an unseen
    // level adds to the live save.
    const QuestData& data = LiveSave().questDataList.GetData(questId, questLevel);
    std::vector<int> left;
    for (const int index : cells) {
        const MapCell cell = QuestMapMaster::CellOf(index);
        if (!data.IsBit(cell.x, cell.y, QuestPanelInfo::PanelInfoBit::getTreasure)) left.push_back(index);
    }
    return left;
}

std::optional<MapCell> QuestDataList::LotteryNotGotChest(int questId, int questLevel,
                                                         std::span<const int> cells) {
    const std::vector<int> left = GetNotGotChestList(questId, questLevel, cells);
    // With every chest taken, or no cells given, there is nothing to draw from, so the random
    // choice is not reached.
    if (left.empty()) return std::nullopt;
    return QuestMapMaster::CellOf(ExMethod::RandomChoise(left));
}

void QuestDataList::AddPlayedCutScene(int cutSceneId) {
    PlayedCutSceneData* played = FindBy(playedCutSceneDataList, &PlayedCutSceneData::cutSceneId, cutSceneId);
    if (!played) played = &playedCutSceneDataList.emplace_back(PlayedCutSceneData{.cutSceneId = cutSceneId});
    ++played->cutScenePlayCount[0];
}

bool QuestDataList::CanPlayCutScene(int cutSceneId, int limit) const {
    const auto* played = FindBy(playedCutSceneDataList, &PlayedCutSceneData::cutSceneId, cutSceneId);
    // With a limit of 1, a scene may play while its counter is 0 and no longer once it is 1.
    return limit <= 0 || !played || played->cutScenePlayCount[0] < limit;
}

bool QuestDataList::IsPlayedCutScene(int cutSceneId) const {
    // AddPlayedCutScene makes the entry at the first play, so its presence is the answer and the
    // counter is not read.
    return FindBy(playedCutSceneDataList, &PlayedCutSceneData::cutSceneId, cutSceneId) != nullptr;
}

}  // namespace Ombrisel2
