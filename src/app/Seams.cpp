#include "app/Seams.h"

#include "core/effect/ScreenFilter.h"
#include "data/global/CoreSeams.h"
#include "data/global/DataSeams.h"
#include "data/global/GlobalData.h"
#include "flow/GameFlowType.h"
#include "flow/TroopFlow.h"
#include "shell/FlowSeams.h"
#include "shell/cutscene/SpriteAnimUserDataCallback.h"
#include "shell/popup/PopUpRewardGetJob.h"

namespace Ombrisel2 {

void WireSeams() {
    ConnectCoreToData();
    SpriteAnim::sharedUserData = SpriteAnimUserDataCallback::FunctionCallBackUserData;
    dataSeams.showAchievementReward = [](const AchievementReward& reward) {
        PopUpRewardGetJob::Show([reward](PopUpRewardGetJob& popup) {
            popup.InitializeAchievement(*reward.master, reward.data, reward.isAlreadyMax);
        });
    };
    FilterOnOff::savedOption = [] { return LiveSave().optionData.filter; };
    dataSeams.isItemInUse = [] { return GameFlow::currentGameFlowType == GameFlow::GameFlowType::UseItem; };
    flowSeams.editTroop = [](int characterId, int troopIndex) {
        return GameFlow::TroopEditSequence(CharacterSelectJob::SelectType::Edit, characterId, troopIndex);
    };
}

}  // namespace Ombrisel2
