// The goal of `SugorokuFlowJob`: its battle, the clear and the way out.

#include "core/service/GameAnalytics.h"
#include "questboard/flow/SugorokuFlowJob.h"
#include "shell/FlowSeams.h"
#include "shell/bar/NaviJob.h"

namespace Ombrisel2 {

using namespace SugorokuSystem;

namespace {

namespace GoalStep {
// These steps share EventStep() with those of BattleStep, so no value here may equal a battle's.
constexpr int Arrive = 0;
constexpr int Reward = 1;
constexpr int Leave = 50;
}  // namespace GoalStep

constexpr float secondsAfterClear = 2;

// One condition looks at the whole quest, the other at the current level's own clear count. Under
// any other condition no boss is due, and GoalSequence uses the enemy of the cell instead.
bool IsBossDue(const QuestMaster& quest) {
    switch (quest.bossCondition) {
        case QuestMaster::BossCondition::UntilQuestCleared:
            return !LiveSave().questInfoList.IsClear(quest.ID);
        case QuestMaster::BossCondition::UntilLevelCleared:
            return QuestDataList::GetCurrentData().clearCount == 0;
    }
    return false;
}

}  // namespace

Routine SugorokuFlowJob::GoalSequence() {
    const int step = EventStep();
    if (step == GoalStep::Arrive) {
        SetEventStep(BattleStep::SetUp);
    } else if (BattleStep::IsUnderWay(step)) {
        co_yield BattleSequence(IsBossDue(Quest()) ? Quest().boss : CurrentEnemyId(), true, false);
    } else if (step == GoalStep::Reward) {
        // Moved on before the prize is given, so that the next pass leaves the board instead of
        // giving a second one.
        SetEventStep(GoalStep::Leave);
        co_yield flowSeams.getItem(0);
    } else if (step == GoalStep::Leave) {
        co_yield flowSeams.gotoMapSelect();
    } else if (Run().battleResult == SugorokuData::BattleResult::Win) {
        // Settled matches none of the tests above, so a finished battle arrives here and its saved
        // result decides.
        co_yield ClearQuest();
    } else {
        co_yield GameOver();
    }
    co_yield NextFrame;
}

Routine SugorokuFlowJob::ClearQuest() {
    const auto playTime = GlobalData::Get().Now() - Run().startTime;
    GameAnalytics::QuestClear(Run().chapterId, Run().questId, static_cast<int>(playTime.count()));
    // The ending is not played here: the call at most leaves its id in the run's clearCutSceneID.
    co_yield PlayCutScene(false);
    // The goal's call to its last battle is answered.
    NaviJob::Required().SetNaviText("");
    co_yield Transition("Transition_QuestClear");
    co_yield WaitForSeconds(secondsAfterClear);

    SaveData& save = LiveSave();
    // From here to the crown counts nothing yields, so no save holds the clear without its step or
    // its crown.
    const int levelClears = ++QuestDataList::GetCurrentData().clearCount;
    save.questInfoList.SetClearCount();
    SetEventStep(GoalStep::Reward);
    // The count is already raised, so 1 means the first clear. A second clear gives 2 and returns
    // without a crown.
    if (levelClears != 1 || Quest().crown != 1) co_return;

    save.playerData.AddCrown(1);
    save.questInfoList.AddCrownCount(1);
    save.chapterDataList.AddCrownCount(Run().chapterId, 1);
    co_yield flowSeams.getCrown();
}

}  // namespace Ombrisel2
