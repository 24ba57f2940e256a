#pragma once

#include "data/save/BattleData.h"
#include "engine/ui/Label.h"
#include "shell/widget/CellGrid.h"

namespace Ombrisel2 {

/// The part of the pre-battle screen that shows the stage: its shape, its objects and the enemy's trends.
class VsStage : public Component {
public:
    void SetStageInfo(const BattleData& battle);

    void Bind(Binder& binder) override;

private:
    void ShowShape(int stageId);
    void ShowObjects(const RankList& objects);
    void ShowTrends(const std::vector<int>& trend);

    Handle<CellGrid> stageShape, battleObjects;
    Handle<Label> stagePanelAmount, battleTrends;
    Handle<Node> trendRow, noObjects;
    int objectSlots = 0;
};

}  // namespace Ombrisel2
