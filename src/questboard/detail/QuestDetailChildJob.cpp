/*
 * Fills the pane for one quest level from the quest's master row, the saved record of that level
 * and the loaded board tables. Initialize sets the quest, which lets Start go on; Start loads the
 * tables, counts the checkpoints of every level at once and then shows the level asked for last.
 * SetLevel may come before or after that point: it keeps the number, and draws only once loading
 * is done. Each redraw switches the reward widgets on or off by type and fills just the one in
 * use.
 */
#include "questboard/detail/QuestDetailChildJob.h"

#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "questboard/ScreenTexts.h"
#include "questboard/info/ChestProgress.h"
#include "questboard/info/SelectStartPointJob.h"

namespace Ombrisel2 {
namespace {

/// The item for clearing level 1 again, by `QuestMaster::QuestType`; those of the higher levels follow it.
constexpr std::array repeatRewardIds{1901, 1801, 0, 2101};

}  // namespace

void QuestDetailChildJob::Initialize(int questId) {
    questMaster = &Masters().questMaster.Get(questId);
    questName->SetText(questMaster->GetName());
    questIcon->SetImage(questMaster->iconName);
}

void QuestDetailChildJob::SetLevel(int level) {
    currentLevel = level;
    // Early calls stop here, and the stored level is picked up at the end of Start. The checkpoint
    // counts and board tables used below are not ready before then.
    if (!isLoaded) return;

    const QuestData& kept = LiveSave().questDataList.GetData(questMaster->ID, level);
    questLevel->SetText(std::to_string(level));
    enemyLevel->SetText(std::to_string(questMaster->enemyRank.at(level - 1)));
    checkPoints->SetText(std::to_string(checkPointCount.at(level - 1)));
    chestCompRate->SetText(PercentText(ChestProgress::Of(*questMaster, level).Percent()));
    ShowClearReward(kept);
    ShowCompleteReward(kept);
    ShowChests(kept);
}

void QuestDetailChildJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, questIcon, questName, questLevel, enemyLevel, checkPoints, chestCompRate);
    BIND_FIELDS(binder, clearRewardFigure, clearRewardItem, clearRewardEquip, clearRewardGold, rewardGold);
    BIND_FIELDS(binder, chestCompleteRewardItem, chestCompleteRewardEquip);
    BIND_FIELDS(binder, chestCompleteRewardFigure, noCompleteReward, noChests, moreChests, chestScroll,
                rewardGrid);
}

Routine QuestDetailChildJob::Start() {
    co_yield WaitUntil([this] { return questMaster != nullptr; });
    co_yield Masters().questMapMasterList.LoadMaster(questMaster->sugorokuMapId);
    co_yield Masters().sugorokuMasterList.LoadMaster(questMaster->sugorokuMapId);
    GetCheckPointCount();
    // Must be set before the call below, which would otherwise return without drawing.
    isLoaded = true;
    if (currentLevel) SetLevel(*currentLevel);
}

void QuestDetailChildJob::GetCheckPointCount() {
    const QuestMapMaster& map = QuestMapMaster::OfBoard(questMaster->sugorokuMapId);
    const auto& layout = Masters().sugorokuMasterList.Get(questMaster->sugorokuMapId);
    constexpr int cellCount = QuestMapMaster::MapWidth * QuestMapMaster::MapHeight;
    for (int level = 1; level <= Define::maxChapter; ++level) {
        // Each level is read from its own layout, since a cell may be there at some levels only.
        std::vector<const SugorokuMaster*> rows(cellCount);
        std::vector<const SugorokuPanelMaster*> panels(cellCount);
        for (int index = 0; index < cellCount; ++index) {
            const auto [x, y] = QuestMapMaster::CellOf(index);
            const QuestMapMaster::MapInfo& cell = map.GetMapData(x, y);
            const std::string panelId = cell.StageData(level);
            // Cells without a panel at this level stay null in both lists, and the two callbacks
            // below pass that null on.
            if (cell.IsNone() || panelId == QuestMapMaster::MapNone) continue;
            rows[index] = General::FindFromPanelID(layout, panelId);
            if (!rows[index]) {
                Log::Error("Error not found sugoroku master {} x = {} y = {}", panelId, x, y);
                continue;
            }
            const auto draw = [index](int min, int max) {
                return SugorokuData::RandomRange(index, min, max);
            };
            // The draw is keyed by the cell's index, as in SugorokuMap::MakePanel, so a row with a
            // random panel is resolved the same way in both places.
            panels[index] = Masters().sugorokuPanelMaster.Find(rows[index]->GetPanelID(draw));
        }
        const auto rowAt = [&](int x, int y) { return rows[QuestMapMaster::IndexOf(x, y)]; };
        const auto panelAt = [&](int x, int y) { return panels[QuestMapMaster::IndexOf(x, y)]; };
        // The points that a run may start from, less the start itself.
        const auto points = SelectStartPointJob::GetCheckPoint(level, questMaster->ID, panelAt, rowAt);
        // Four points give 3, since the start is not counted. The cast comes before the
        // subtraction: an empty list gives -1, raised to 0, where an unsigned size would wrap.
        checkPointCount[level - 1] = std::max(static_cast<int>(points.size()) - 1, 0);
    }
}

void QuestDetailChildJob::ShowClearReward(const QuestData& kept) {
    // After a first clear, a non-zero entry replaces the quest's own reward with an item, one id
    // further per level: entry 1901 at level 3 gives 1903. The entry of 0 leaves the quest's own
    // reward in place even after clears.
    const int repeatReward = kept.clearCount > 0 ? repeatRewardIds.at(ToInt(questMaster->questType)) : 0;
    const RewardType type = repeatReward > 0 ? RewardType::Item : questMaster->rewardType;
    const int id =
        repeatReward > 0 ? repeatReward + kept.questLevel - 1 : questMaster->GetRewardId(kept.questLevel);

    clearRewardItem->node()->SetActive(type == RewardType::Item);
    clearRewardFigure->node()->SetActive(type == RewardType::Figure);
    clearRewardEquip->node()->SetActive(type == RewardType::Equip);
    clearRewardGold->SetActive(type == RewardType::Gold);
    if (type == RewardType::Equip) clearRewardEquip->Initialize(id, false);
    // For gold, the id is itself the amount shown.
    if (type == RewardType::Gold) rewardGold->SetText(std::to_string(id));
    if (type == RewardType::Item) clearRewardItem->Initialize(id, false);
    if (type == RewardType::Figure) clearRewardFigure->Initialize(id, kept.questLevel);
}

void QuestDetailChildJob::ShowCompleteReward(const QuestData& kept) {
    const RewardType type = questMaster->completeRewardType;
    const int id = questMaster->GetCompleteRewardId(kept.questLevel);
    const bool isGiven = ChestProgress::IsRewarded(kept);

    chestCompleteRewardItem->node()->SetActive(type == RewardType::Item);
    chestCompleteRewardEquip->node()->SetActive(type == RewardType::Equip);
    chestCompleteRewardFigure->SetActive(type == RewardType::Figure);
    noCompleteReward->SetActive(type == RewardType::None);
    if (type == RewardType::Figure) ShowCompleteFigure(id, kept);
    if (type == RewardType::Item) chestCompleteRewardItem->Initialize(id, isGiven);
    if (type == RewardType::Equip) chestCompleteRewardEquip->Initialize(id, isGiven);
}

void QuestDetailChildJob::ShowCompleteFigure(int figureId, const QuestData& kept) {
    const FigureMaster& figure = Masters().figureMaster.Get(figureId);
    const Node* row = chestCompleteRewardFigure;
    // The figure's row is bound as a plain node, so its picture and label are looked up by type
    // and its done icon by name; the template must contain all three.
    row->RequireInChildren<FigurePicture>().Show(figureId);
    row->RequireInChildren<Label>().SetText(TextMaster::GetNameWithLevel(figure.nameId, kept.questLevel) +
                                            " " + figure.GetElementText(""));
    row->Require("doneIcon").SetActive(ChestProgress::IsRewarded(kept));
}

void QuestDetailChildJob::ShowChests(const QuestData& kept) {
    const std::vector<int> ids = SugorokuMaster::GetTreasureList(kept.questId, kept.questLevel);
    rewardGrid->Fill(static_cast<int>(ids.size()), [&](Node* cell, int index) {
        cell->Require<QuestDetailChildIconJob>().Initialize(ids[index],
                                                            kept.IsGetItem(RewardType::Equip, ids[index]));
    });
    noChests->SetActive(ids.empty());
    // Counts one cell height per chest: six chests at a height of 40 make 240, more than a view
    // 200 high, so the node is shown. An exact fit does not show it.
    moreChests->SetActive(static_cast<float>(ids.size()) * rewardGrid->cellHeight >
                          chestScroll->node()->size.y);
    // Each newly shown level starts its chest list at offset 0.
    chestScroll->JumpTo(0);
}

}  // namespace Ombrisel2
