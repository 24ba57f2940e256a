#include "app/Seams.h"

#include "core/effect/ScreenFilter.h"
#include "data/global/CoreSeams.h"
#include "data/global/DataSeams.h"
#include "data/global/GlobalData.h"
#include "flow/GameFlowType.h"
#include "flow/TroopFlow.h"
#include "shell/FlowSeams.h"

namespace Ombrisel2 {

void WireSeams() {
    ConnectCoreToData();
    FilterOnOff::savedOption = [] { return LiveSave().optionData.filter; };
    dataSeams.isItemInUse = [] { return GameFlow::currentGameFlowType == GameFlow::GameFlowType::UseItem; };
    flowSeams.editTroop = [](int characterId, int troopIndex) {
        return GameFlow::TroopEditSequence(CharacterSelectJob::SelectType::Edit, characterId, troopIndex);
    };
}

}  // namespace Ombrisel2
