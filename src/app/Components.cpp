#include "app/Components.h"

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
    RegisterMenusComponents();
    RegisterQuestBoardComponents();
    RegisterFlowComponents();
    REGISTER_COMPONENTS(Global);
}

}  // namespace Ombrisel2
