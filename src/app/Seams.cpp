/*
 * Fills the function slots of flowSeams and dataSeams, along with two hooks of the effect and
 * animation code, so that lower layers can start flows and read the board without including them.
 * The lambdas look up the save, the board and the current flow when they are called, not when they
 * are wired. StartGame runs this before it loads a scene.
 */
#include "app/Seams.h"

#include "battle/rules/EnemyBuilder.h"
#include "core/effect/ScreenFilter.h"
#include "data/global/CoreSeams.h"
#include "data/global/DataSeams.h"
#include "data/global/GlobalData.h"
#include "flow/GameFlowType.h"
#include "flow/MapSelectFlow.h"
#include "flow/MenuFlow.h"
#include "flow/QuestFlow.h"
#include "flow/RewardFlow.h"
#include "flow/TroopFlow.h"
#include "questboard/board/SugorokuMap.h"
#include "shell/FlowSeams.h"
#include "shell/cutscene/SpriteAnimUserDataCallback.h"
#include "shell/popup/PopUpRewardGetJob.h"

namespace Ombrisel2 {

namespace {

void WireQuestBoard() {
    flowSeams.resumeQuest = [] {
        return GameFlow::GotoSugorokuSequence(LiveSave().sugorokuData.questId, true);
    };
    flowSeams.gotoMapSelect = GameFlow::GotoMapSelectSequence;
    flowSeams.getItem = [](int itemId) { return GameFlow::GetItem(itemId); };
    flowSeams.getCrown = GameFlow::GetCrown;
    flowSeams.warp = GameFlow::Warp;
    dataSeams.currentPanelThemeId = [] {
        // The board exists only at times, so without one the theme is 0.
        const SugorokuMap* map = SugorokuMap::instance();
        return map ? map->GetCurrentPanelThemeMaster().ID : 0;
    };
    dataSeams.buildEnemy = [](int enemyId, const QuestMaster& quest, bool isBoss) {
        // Quest levels count from 1 and the ranks from 0: level 3 reads enemyRank.at(2).
        EnemyOrder order{enemyId, quest.enemyRank.at(LiveSave().sugorokuData.questLevel - 1), isBoss};
        // Without a board the order keeps its own default battleCorrect.
        if (const SugorokuMap* map = SugorokuMap::instance())
            order.battleCorrect = map->GetCurrentSugorokuMaster()->battleCorrect;
        return BuildEnemy(order);
    };
}

}  // namespace

void WireSeams() {
    WireQuestBoard();
    ConnectCoreToData();
    SpriteAnim::sharedUserData = SpriteAnimUserDataCallback::FunctionCallBackUserData;
    // The reward is captured by value, so the set-up does not depend on the caller's reference
    // living on.
    dataSeams.showAchievementReward = [](const AchievementReward& reward) {
        PopUpRewardGetJob::Show([reward](PopUpRewardGetJob& popup) {
            popup.InitializeAchievement(*reward.master, reward.data, reward.isAlreadyMax);
        });
    };
    FilterOnOff::savedOption = [] { return LiveSave().optionData.filter; };
    dataSeams.isItemInUse = [] { return GameFlow::currentGameFlowType == GameFlow::GameFlowType::UseItem; };
    flowSeams.mapSelect = GameFlow::MapSelectSequence;
    flowSeams.editTroop = [](int characterId, int troopIndex) {
        return GameFlow::TroopEditSequence(CharacterSelectJob::SelectType::Edit, characterId, troopIndex);
    };
    flowSeams.menuFlow = GameFlow::MenuFlow;
}

}  // namespace Ombrisel2
