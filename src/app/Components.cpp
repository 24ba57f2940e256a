/*
 * Collects the component registrations of all rooms into one call. StartGame makes it before
 * checking the layouts and loading the title, so that templates find their component types known.
 */
#include "app/Components.h"

#include "battle/BattleComponents.h"
#include "core/CoreComponents.h"
#include "data/global/Global.h"
#include "engine/layout/Templates.h"
#include "flow/FlowComponents.h"
#include "menus/MenusComponents.h"
#include "questboard/QuestBoardComponents.h"
#include "shell/ShellComponents.h"

namespace Ombrisel2 {

void RegisterComponents() {
    RegisterCoreComponents();
    RegisterShellComponents();
    RegisterBattleComponents();
    RegisterMenusComponents();
    RegisterQuestBoardComponents();
    RegisterFlowComponents();
    REGISTER_COMPONENTS(Global);
}

}  // namespace Ombrisel2
