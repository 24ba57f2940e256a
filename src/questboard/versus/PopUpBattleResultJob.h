#pragma once

#include "core/screen/GameBehaviour.h"
#include "data/save/CharacterData.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "shell/widget/CellGrid.h"

namespace Ombrisel2 {

/// Credits the gold and the items of a won battle, and counts its experience into the fighter.
class PopUpBattleResultJob : public GameBehaviour<PopUpBattleResultJob> {
public:
    /// Ends once the pop-up is gone.
    static Routine ShowPopup();

    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    void Initialize();
    void DispTroop();
    void DispRank();
    void DispItems(const std::vector<int>& itemIds);
    Routine ExpCount();
    Routine RankUp(RankUpResult gains);

    Handle<Node> nextButton, noItems;
    Handle<Sprite> charaFace;
    Handle<Label> charaName, charaRank, nextExp, troopHp, troopMp, troopCost, troopFigures, exp, gold, tips,
        moreItems;
    Handle<Slider> nextExpBar;
    Handle<CellGrid> itemRewards;
    int rewardSlots = 0;

    CharacterData* charaData = nullptr;
    /// The experience that is still to be counted.
    int getExp = 0;
};

}  // namespace Ombrisel2
