/*
 * Registers the battle's component types by name, so that the templates of its scene, board,
 * figures and effects can hold them.
 */
#include "battle/BattleComponents.h"

#include "battle/BattleRoot.h"
#include "battle/flow/BattleFlowJob.h"
#include "battle/view/BattleChara.h"
#include "battle/view/BattleFigureInfo.h"
#include "battle/view/BattlePanel.h"
#include "battle/view/BattlePanelItem.h"
#include "battle/view/BattlePanelObject.h"
#include "battle/view/BattlePlayer.h"
#include "battle/view/BattleResult.h"
#include "battle/view/EffectParts.h"
#include "engine/layout/Templates.h"

namespace Ombrisel2 {

void RegisterBattleComponents() {
    // BattleFlowJob has to be among these: BuildScene ends with a ResourceFault if the battle
    // scene holds none.
    REGISTER_COMPONENTS(BattleRoot, BattleFlowJob, BattlePlayer, BattleParamBar, BattleFigureInfo,
                        BattleResult);
    REGISTER_COMPONENTS(BattlePanel, BattleBasePanel, BattlePanelItem, BattlePanelObject, BattlePanelObj);
    REGISTER_COMPONENTS(BattleChara, BattleFigure, BattleFigurePanelInfo);
    REGISTER_COMPONENTS(BallSupportAnim, BallSupportAnim2, BattleComboDisplayJob, BattleSelection,
                        BattleSpellNameObject, HitEffectRandomPos);
}

}  // namespace Ombrisel2
