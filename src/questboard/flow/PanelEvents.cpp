// What `SugorokuFlowJob` does on every panel but an enemy's and the goal.

#include "core/screen/CreatePrefab.h"
#include "engine/base/Random.h"
#include "questboard/ScreenTexts.h"
#include "questboard/flow/InfoPanelJob.h"
#include "questboard/flow/SugorokuFlowJob.h"
#include "questboard/info/QuestInfoWindowJob.h"
#include "questboard/shop/BlacksmithMenuJob.h"
#include "questboard/shop/CheckPointPanelJob.h"
#include "questboard/shop/ShopMenuJob.h"
#include "questboard/shop/ShopPanelJob.h"
#include "shell/FlowSeams.h"

namespace Ombrisel2 {

using namespace SugorokuSystem;
using WindowType = QuestInfoWindowJob::WindowType;

namespace {

constexpr int nobodyHurtText = 822;
constexpr int checkPointPassedText = 881;

/// A screen answers by writing the next step. It is gone a frame later.
Routine AwaitAnswer() {
    // The answer is any step other than the one found here. A screen that closed without changing
    // the step would be waited for with no end.
    const int asked = EventStep();
    while (EventStep() == asked) co_yield NextFrame;
    co_yield NextFrame;
}

Routine ShowPartyWindow(const char* key, WindowType type) {
    CreatePrefab::CreateMenu(key)->RequireInChildren<QuestInfoWindowJob>().Initialize(type);
    return QuestInfoWindowJob::WaitClosed();
}

// The screen is made at the call, with the panel's effect choosing which one. The returned routine
// waits for the step to change.
Routine AskToEnter(const SugorokuPanelMaster& panel) {
    CreateDetail(ToInt(panel.effect))->Require<ShopPanelJob>().Initialize(panel.effectText);
    return AwaitAnswer();
}

/// The mark and the prize are written in one frame, so no save holds either alone.
Routine OpenChest(int prize, QuestMaster::TreasureType type) {
    // The mark comes only after the clip, so a restart during the clip finds the chest unopened.
    co_yield SugorokuFlowJob::PlayFieldAnimation(prize, type);
    SetKeptBit(PlayerCell(), PanelBit::getTreasure);
    co_yield flowSeams.getItem(prize);
}

}  // namespace

Routine SugorokuFlowJob::NoneSequence() {
    co_yield PlayFieldAnimation();
    EndEvent();
}

// Ends the event without playing the panel's clip.
Routine SugorokuFlowJob::NoneSequence2() {
    co_yield NextFrame;
    EndEvent();
}

Routine SugorokuFlowJob::TreasureSequence() {
    // A chest that is already marked just ends the event, with no clip and no prize.
    if (!IsKeptBit(PlayerCell(), PanelBit::getTreasure)) {
        const auto type = static_cast<QuestMaster::TreasureType>(Panel().effectParam);
        // Here effectParam is the kind of treasure and the prize is drawn by a random number. In a
        // buried treasure it is the item itself.
        co_yield OpenChest(Quest().GetTreature(type, Random::Range(0, 100)), type);
    }
    EndEvent();
}

Routine SugorokuFlowJob::BurriedTreasureSequence() {
    if (!IsKeptBit(PlayerCell(), PanelBit::getTreasure)) {
        co_yield OpenChest(Panel().effectParam, QuestMaster::TreasureType::Item);
    }
    EndEvent();
}

Routine SugorokuFlowJob::ItemSequence() {
    co_yield PlayFieldAnimation(Panel().effectParam);
    // This mark belongs to the run and is not tested here: the item is given whenever this
    // sequence runs.
    SetRunBit(PlayerCell(), PanelBit::getTreasure);
    co_yield flowSeams.getItem(Panel().effectParam);
    EndEvent();
}

Routine SugorokuFlowJob::DamageSequence() {
    co_yield PlayFieldAnimation();
    co_yield ShowPartyWindow("QuestInfoWindow_DamageHeal", WindowType::Damage);
    // Only the leader's death counts here, while HasPartyFallen may also watch another member.
    // Game over returns without EndEvent; a rescue in the prologue goes on to it.
    if (Run().GetLeaderCharacterData()->IsDead()) {
        if (!IsPrologueAndNonClear()) {
            co_yield GameOver();
            co_return;
        }
        co_yield RecoverForPrologue();
    }
    EndEvent();
}

Routine SugorokuFlowJob::RecoverSequence() {
    co_yield PlayFieldAnimation();
    co_yield ShowPartyWindow("QuestInfoWindow_DamageHeal", WindowType::Recover);
    EndEvent();
}

Routine SugorokuFlowJob::InfoSequence() {
    // Takes two passes: the first shows the signpost and waits for Done, the second ends the
    // event. A signpost already closed is therefore not shown again after a restart.
    if (EventStep() != InfoStep::Show) co_return EndEvent();
    co_yield PlayFieldAnimation();
    CreateDetail(ToInt(PanelEffect::Info))->RequireInChildren<InfoPanelJob>().Initialize(Panel().effectText);
    co_yield AwaitAnswer();
}

Routine SugorokuFlowJob::WarpSequence() {
    // Kept to see whether the warp moved the piece. A new cell is finished with EndMove, as after
    // a walk; the same cell only ends the event.
    const MapCell entrance = PlayerCell();
    co_yield PlayFieldAnimation();
    co_yield flowSeams.warp(false);
    // A warp that leads nowhere would otherwise run again for ever.
    PlayerCell() == entrance ? EndEvent() : EndMove();
}

// Each call handles one step. The answer to Ask either leads to the menu or, with any other step,
// ends the event on the next pass.
Routine SugorokuFlowJob::ShopSequence() {
    if (EventStep() == ShopStep::Ask) {
        co_yield PlayFieldAnimation();
        co_yield AskToEnter(Panel());
    } else if (EventStep() == ShopStep::Menu) {
        CreatePrefab::CreateMenu("ShopMenu")
            ->RequireInChildren<ShopMenuJob>()
            .Initialize(Panel().effectParam);
        co_yield AwaitAnswer();
    } else {
        EndEvent();
    }
}

// Goes through the same steps as the shop, but its menu takes nothing from the panel.
Routine SugorokuFlowJob::BlacksmithSequence() {
    if (EventStep() == ShopStep::Ask) {
        co_yield PlayFieldAnimation();
        co_yield AskToEnter(Panel());
    } else if (EventStep() == ShopStep::Menu) {
        CreatePrefab::CreateMenu("BlacksmithMenu")->RequireInChildren<BlacksmithMenuJob>().Initialize();
        co_yield AwaitAnswer();
    } else {
        EndEvent();
    }
}

// A new check point has to be won: Arrive, the battle, then Offer, which leads through Heal or
// straight to Done. Each call takes one branch, so the caller has to come back until Done ends the
// event.
Routine SugorokuFlowJob::CheckPointSequence() {
    const int step = EventStep();
    if (step == CheckPointStep::Arrive) {
        // A check point that has been won before goes straight to the offer, without a battle.
        SetEventStep(IsKeptBit(PlayerCell(), PanelBit::checkPoint) ? CheckPointStep::Offer
                                                                   : BattleStep::SetUp);
    } else if (BattleStep::IsUnderWay(step)) {
        co_yield BattleSequence(CurrentEnemyId(), false, false);
    } else if (step == CheckPointStep::Offer) {
        co_yield OfferHealing();
    } else if (step == CheckPointStep::Heal) {
        co_yield ShowPartyWindow("QuestInfoWindow", WindowType::Recover);
        SetEventStep(CheckPointStep::Done);
    } else if (step == CheckPointStep::Done) {
        EndEvent();
    } else if (Run().battleResult == SugorokuData::BattleResult::Win) {
        // A settled battle matches none of the steps above and is told apart by its result. The
        // step moves only after the message, so a restart during the message repeats it but not
        // the battle.
        SetKeptBit(PlayerCell(), PanelBit::checkPoint);
        co_yield Tell(checkPointPassedText);
        SetEventStep(CheckPointStep::Offer);
    } else {
        // Without a win everything starts over, and the next pass sets the battle up again.
        SetEventStep(CheckPointStep::Arrive);
    }
    co_yield NextFrame;
}

Routine SugorokuFlowJob::OfferHealing() {
    // A price of 0 is taken to mean that nobody is hurt, and the step then goes straight to Done.
    if (CheckPointPanelJob::CalcRecoverGold() > 0) {
        co_yield PlayFieldAnimation();
        CreateDetail(ToInt(PanelEffect::CheckPoint));
        co_yield AwaitAnswer();
        co_return;
    }
    // Before the first move of a run the message is left out.
    if (Run().moveCount > 0) co_yield Tell(nobodyHurtText);
    SetEventStep(CheckPointStep::Done);
}

Routine SugorokuFlowJob::QuestInfoSequence() {
    return ShowPartyWindow("QuestInfoWindow", WindowType::QuestInfo);
}

}  // namespace Ombrisel2
