/*
 * Registers the quest board's components by listing their classes in a single function, which
 * keeps no state.
 */
#include "questboard/QuestBoardComponents.h"

#include "engine/layout/Templates.h"
#include "questboard/board/BGManager.h"
#include "questboard/board/DirectionSelectJob.h"
#include "questboard/board/SugorokuInitialize.h"
#include "questboard/board/SugorokuRandomGround.h"
#include "questboard/detail/QuestDetailJob.h"
#include "questboard/flow/InfoPanelJob.h"
#include "questboard/info/QuestInfoWindowJob.h"
#include "questboard/info/QuestMapJob.h"
#include "questboard/info/SelectStartPointJob.h"
#include "questboard/shop/BlacksmithMenuJob.h"
#include "questboard/shop/CheckPointPanelJob.h"
#include "questboard/shop/ShopMenuJob.h"
#include "questboard/shop/ShopPanelJob.h"
#include "questboard/versus/PopUpBattleResultJob.h"
#include "questboard/versus/VsScreenJob.h"

namespace Ombrisel2 {

// Has to run before a template that uses one of these classes is built. A new component that
// templates name has to be added here, with its header above. Classes such as ExchangeItemsJob and
// VsSide come in through a header named after another class. A component that code adds itself, as
// DirectionSelectJob does with DispAlreadyMap, does not need a place in the list for that.
void RegisterQuestBoardComponents() {
    REGISTER_COMPONENTS(BGManager, SugorokuInitialize, SugorokuRandomGround, DirectionSelectJob,
                        InfoPanelJob);
    REGISTER_COMPONENTS(ShopPanelJob, BlacksmithPanelJob, CheckPointPanelJob);
    REGISTER_COMPONENTS(ShopMenuJob, ExchangeItemsJob, BlacksmithMenuJob);
    REGISTER_COMPONENTS(QuestInfoWindowJob, QuestMapJob, SelectStartPointJob);
    REGISTER_COMPONENTS(VsScreenJob, VsSide, VsScreenTroopInfo, VsStage, PopUpBattleResultJob);
    REGISTER_COMPONENTS(QuestDetailJob, QuestDetailButtonJob, QuestDetailChildJob, QuestDetailChildIconJob);
    REGISTER_COMPONENTS(QuestDetailChildItemDetailJob, QuestDetailChildFigureDetailJob);
}

}  // namespace Ombrisel2
