#pragma once

#include <vector>

#include "core/screen/GameBehaviour.h"
#include "engine/base/RunStatic.h"
#include "questboard/versus/VsRules.h"
#include "questboard/versus/VsSide.h"
#include "questboard/versus/VsStage.h"

namespace Ombrisel2 {

/// The screen before a board battle, on which the player picks the fighter and the troop, or gets away. The
/// choice is left in the saved `BattleData`.
class VsScreenJob : public GameBehaviour<VsScreenJob> {
public:
    /// The other two hold once `isEnd` does.
    static inline RunStatic<bool> isEnd, isEscape, gotoEdit;

    void Initialize(bool isFromCutScene);

    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    enum class Step { Choosing, Fight, Edit };

    void SetUpFighterChoice();
    void SetUpEscape();
    void SetUpActions();
    void SetUpRecording();
    void ShowFighter();
    void Decide(Step next);
    Routine Escape(EscapeCard card);
    void SettleEscape() const;
    Routine Quit();
    void Closed() override;

    Handle<VsSide> player, enemy;
    Handle<VsStage> stage;
    Handle<Node> battleButton, escapeButton, editTroopButton, quitButton, recordButton, troopInfoToggleButton;
    Handle<Node> charaChangeButtonLeft, charaChangeButtonRight, troopChoice, troopChangeButtonLeft,
        troopChangeButtonRight;
    Handle<Sprite> escapeCardIcon;
    Handle<Label> escapeCardAmount, troopNumberText, recordButtonText;

    std::vector<CharacterData*> charaList;
    int selectIndex = 0;
    int selectTroopIndex = 0;
    int currentTroopInfoIndex = 0;
    Step step = Step::Choosing;
    bool fromCutScene = false;
    std::optional<int> spentCardId;
};

}  // namespace Ombrisel2
