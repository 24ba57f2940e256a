// The board battles of `SugorokuFlowJob`, on both sides of the trip to the battle scene.

#include "core/effect/CameraFade.h"
#include "core/screen/CreatePrefab.h"
#include "core/sound/SEPlayer.h"
#include "data/global/SceneName.h"
#include "engine/scene/Engine.h"
#include "questboard/ScreenTexts.h"
#include "questboard/flow/SugorokuFlowJob.h"
#include "questboard/versus/PopUpBattleResultJob.h"
#include "questboard/versus/VsScreenJob.h"
#include "shell/FlowSeams.h"

namespace Ombrisel2 {

using namespace SugorokuSystem;
using BattleResult = SugorokuData::BattleResult;
using Goal = AchievementMaster::GoalType;

namespace {

constexpr int escapedText = 808;
// Quests with a lower id count as the prologue: 11 does, 12 does not.
constexpr int firstQuestAfterPrologue = 12;
constexpr int prologueRescueCutScene = 27;
constexpr char battleSound[] = "Monster_Dies_01";
constexpr float secondsBeforeResult = 0.8f;
constexpr float secondsAfterFailure = 1;

/// Empties the record, so that settling the same battle again after a restart counts nothing twice.
void CreditBattleRecord() {
    const BattleRecord record = std::exchange(LiveSave().battleData.record, {});
    AchievementData& achievements = LiveSave().achievementData;
    achievements.AddValue(Goal::TotalDamage, record.totalDamage);
    achievements.AddValue(Goal::TotalCriticalHit, record.totalCritical);
    achievements.AddValue(Goal::TotalCombo, record.totalCombo);
    achievements.AddValue(Goal::TotalComboGaugeMax, record.totalComboGaugeMax);
    achievements.AddValue(Goal::TotalChestInGame, record.totalChest);
}

/// The pre-battle screen has written the escape. Building the board anew takes the enemy off it.
Routine Escape() {
    co_yield Tell(escapedText);
    co_yield CameraFade::FadeAndWait(true);
    Engine::Get().LoadScene(SceneName::menu);
}

}  // namespace

int SugorokuFlowJob::CurrentEnemyId() {
    return Row().GetEnemyID(PlayerCell().x, PlayerCell().y);
}

// Handles one step per call and counts on being called again. A step that belongs to no battle
// becomes SetUp, later calls run the battle, and Settled ends the event.
Routine SugorokuFlowJob::EnemySequence() {
    if (BattleStep::IsUnderWay(EventStep())) {
        co_yield BattleSequence(CurrentEnemyId(), false, false);
    } else if (EventStep() == BattleStep::Settled) {
        EndEvent();
    } else {
        SetEventStep(BattleStep::SetUp);
    }
    co_yield NextFrame;
}

// Runs the part of the battle that the current step names, then returns; the caller has to come
// back for the next. The usual path is SetUp, Versus, Leave, Result, Settled, and a lost battle
// goes from Result back to Versus.
Routine SugorokuFlowJob::BattleSequence(int enemyId, bool isBoss, bool fromCutScene) {
    switch (EventStep()) {
        case BattleStep::SetUp: co_yield SetUpBattle(enemyId, isBoss, fromCutScene); break;
        case BattleStep::Versus: co_yield AskToFight(fromCutScene); break;
        case BattleStep::Leave: co_yield LeaveForBattle(); break;
        case BattleStep::Result: co_yield SettleBattle(fromCutScene); break;
        default: break;
    }
    co_yield NextFrame;
}

Routine SugorokuFlowJob::SetUpBattle(int enemyId, bool isBoss, bool fromCutScene) {
    // A cell marked enemyKill in this run is settled without a fight. A battle that comes from a
    // cut scene ignores the mark.
    if (!fromCutScene && IsRunBit(PlayerCell(), PanelBit::enemyKill)) {
        SetEventStep(BattleStep::Settled);
        co_return;
    }
    LiveSave().battleData.InitBattle(enemyId, isBoss);
    EnemyFlip();
    co_yield PlayFieldAnimation();
    Run().isCharaFlip = MainChara().IsFlip();
    // Moved on only after the animation, so a restart during it runs the whole setup again, from
    // InitBattle on.
    SetEventStep(BattleStep::Versus);
}

// Only the choice to fight changes the step. After an escape or a visit to the troop editor it is
// still Versus.
Routine SugorokuFlowJob::AskToFight(bool fromCutScene) {
    CreatePrefab::CreateMenu("VsScreen")->RequireInChildren<VsScreenJob>().Initialize(fromCutScene);
    co_yield NextFrame;
    while (!VsScreenJob::isEnd) co_yield NextFrame;

    if (VsScreenJob::isEscape) {
        co_yield Escape();
    } else if (VsScreenJob::gotoEdit) {
        // With the step left at Versus, the next pass opens the versus screen again.
        co_yield flowSeams.editTroop(LiveSave().battleData.characterId, LiveSave().battleData.troopIndex);
    } else {
        SetEventStep(BattleStep::Leave);
    }
}

Routine SugorokuFlowJob::LeaveForBattle() {
    // Written before the scene is left, so that the board built after the battle settles it. If
    // the step stayed at Leave, the board would send the player into the same battle again.
    SetEventStep(BattleStep::Result);
    Run().isBattle = true;
    Run().isCharaFlip = MainChara().IsFlip();
    SEPlayer::Play(battleSound);
    CameraFade::Required().StartCameraScale();
    co_yield CameraFade::FadeAndWait(true);
    Engine::Get().LoadScene(SceneName::battle);
}

// The checks go from narrow to general: a lost cut scene battle is settled at once, then a fallen
// party ends the run or is rescued, and only then does the result decide between victory and
// rematch.
Routine SugorokuFlowJob::SettleBattle(bool fromCutScene) {
    // With a FadeTime() of 1 second this waits 1.8 seconds before anything is settled.
    co_yield WaitForSeconds(CameraFade::Required().FadeTime() + secondsBeforeResult);
    CreditBattleRecord();

    const BattleResult result = Run().battleResult;
    // Such a battle knows no game over and no rematch when it is lost; what follows is left to the
    // caller.
    if (fromCutScene && (HasPartyFallen() || result == BattleResult::Lose)) {
        SetEventStep(BattleStep::Settled);
        co_return;
    }
    if (HasPartyFallen()) {
        if (!IsPrologueAndNonClear()) {
            co_yield GameOver();
            co_return;
        }
        // The rescue does not replace the result: a win still counts as a win below, and anything
        // else leads to a rematch.
        co_yield RecoverForPrologue();
    }

    // Locked before the step and the win count change, so a restart while the result popup is open
    // finds Result still saved and settles the battle again.
    SaveData::SetLockSave(true);
    if (result == BattleResult::Win) {
        SetEventStep(BattleStep::Settled);
        LiveSave().achievementData.AddValue(Goal::TotalWinCount, 1);
        co_yield PopUpBattleResultJob::ShowPopup();
        co_yield PlayCutScene(SugorokuMaster::CutScene::BattleWin);
    } else {
        // Versus and not SetUp: the player is asked again about the same enemy, without InitBattle
        // or the opening animation being repeated.
        SetEventStep(BattleStep::Versus);
        co_yield PlayCutScene(SugorokuMaster::CutScene::BattleLose);
        LiveSave().battleData.RecoveryRematchEnemy();
    }
    SaveData::SetLockSave(false);
}

bool SugorokuFlowJob::HasPartyFallen() {
    // Until the level is cleared, a cell may name a place of the party whose member has to live too.
    const int place = Row().battleCorrect[SugorokuMaster::BattleCorrectType::Character];
    // Places count from 1, and 0 names nobody: place 2 asks for party index 1. An empty place is
    // not a death, and the leader is checked below in either case.
    if (place > 0 && QuestDataList::GetCurrentData().clearCount == 0) {
        const CharacterData* member = Run().GetPartyCharacterData(place - 1);
        if (member && member->IsDead()) return true;
    }
    return Run().GetLeaderCharacterData()->IsDead();
}

bool SugorokuFlowJob::IsPrologueAndNonClear() {
    return Run().questId < firstQuestAfterPrologue && !LiveSave().questInfoList.IsClear(Run().questId);
}

// Not a coroutine itself: the leader is healed and the window made at the call, and the returned
// routine only waits for the scene to close.
Routine SugorokuFlowJob::RecoverForPrologue() {
    CharacterData& leader = *Run().GetLeaderCharacterData();
    leader.AddHP(leader.TotalHP());
    return ShowCutScene(prologueRescueCutScene);
}

Routine SugorokuFlowJob::GameOver() {
    co_yield Transition("Transition_QuestFailed");
    // Together with the 2 seconds that Transition waits, the map comes 3 seconds after the failure
    // is shown.
    co_yield WaitForSeconds(secondsAfterFailure);
    co_yield flowSeams.gotoMapSelect();
}

}  // namespace Ombrisel2
