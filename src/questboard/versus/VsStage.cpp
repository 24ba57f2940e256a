/*
 * Draws the stage half of the pre-battle screen from the battle data, in three independent steps
 * for shape, objects and trends. The battle must already have its enemy, whose master row names
 * the stage shape.
 */
#include "questboard/versus/VsStage.h"

#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"
#include "questboard/versus/VsSide.h"

namespace Ombrisel2 {
namespace {

/// The text of an element's icon is this plus the element.
constexpr int elementIconText = 512;

}  // namespace

void VsStage::SetStageInfo(const BattleData& battle) {
    ShowShape(battle.enemyCharacterData->enemyMaster()->stageShape);
    ShowObjects(battle.panelObject);
    ShowTrends(battle.trend);
}

void VsStage::Bind(Binder& binder) {
    BIND_FIELDS(binder, stageShape, battleObjects, stagePanelAmount, battleTrends, trendRow, noObjects);
    binder.Read(objectSlots, "objectSlots", Bounds::slots);
}

// The rows are joined into one flat list, so a cell's index runs on from row to row. A value below
// plainPanel hides both nodes and leaves a gap, plainPanel shows the panel alone, and a higher
// value adds the object.
void VsStage::ShowShape(int stageId) {
    std::vector<int> cells;
    for (const StageShapeMaster* row : StageShapeMaster::GetRows(stageId))
        std::ranges::copy(row->stageShape, std::back_inserter(cells));
    stageShape->Fill(static_cast<int>(cells.size()), [&](Node* cell, int index) {
        cell->Require("panel").SetActive(cells[index] >= StageShapeMaster::plainPanel);
        cell->Require("object").SetActive(cells[index] > StageShapeMaster::plainPanel);
    });
    stagePanelAmount->SetText(std::to_string(StageShapeMaster::GetStagePanelCount(stageId)));
}

void VsStage::ShowObjects(const RankList& objects) {
    std::vector<KeyVal> ranking = objects.Ranking(false);
    // Dropped before the emptiness test, so a ranking with nothing but such keys still shows
    // noObjects.
    std::erase_if(ranking, [](const KeyVal& count) { return count.Key <= 0; });
    noObjects->SetActive(ranking.empty());
    battleObjects->Fill(std::min(static_cast<int>(ranking.size()), objectSlots), [&](Node* cell, int index) {
        const BattleObjectMaster& object = Masters().battleObjectMaster.Get(ranking[index].Key);
        cell->RequireInChildren<Sprite>().SetImage(object.spriteName);
        cell->RequireInChildren<Label>().SetText(object.GetName());
    });
}

void VsStage::ShowTrends(const std::vector<int>& trend) {
    std::string icons;
    for (size_t i = 0; i < trend.size(); ++i) {
        if (trend[i] <= 0) continue;
        // The first entry is an element and the later ones are equipment categories: {2, 0, 3}
        // gives text 514, skips the 0 and adds iEquip03.
        icons += i == 0 ? TextMaster::GetText(elementIconText + trend[i]) + " " : EquipCategoryIcon(trend[i]);
    }
    battleTrends->SetText(icons);
    trendRow->SetActive(!icons.empty());
}

}  // namespace Ombrisel2
