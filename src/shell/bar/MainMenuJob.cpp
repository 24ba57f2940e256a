/*
 * Turns a tap on a menu entry into a MenuType and closes; the background and the back key do the
 * same with None.
 */
#include "shell/bar/MainMenuJob.h"

#include "core/input/ClickAction.h"
#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"
#include "shell/bar/NaviJob.h"

namespace Ombrisel2 {
namespace {

constexpr int questThatOpensTheExchange = 101;

}  // namespace

void MainMenuJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, edit, equip, items, exchangeCrystal, options, etc, achievement, extras,
                exchangeCrystalLock, bgCollider);
}

Routine MainMenuJob::Start() {
    NaviJob::Required().SetMenuDisp(false);
    int entry = 0;
    // The order must match MenuType from Edit on, since the entry is just counted up: edit gets 0
    // and extras 7.
    for (Node* button : {edit, equip, items, exchangeCrystal, options, etc, achievement, extras}) {
        SetClick(button, [this, type = static_cast<MenuType>(entry++)] { Choose(type); });
    }
    SetClick(bgCollider, [this] { Back(); });
    back.Set("Ombrisel2.Menu.MainMenuJob", [this] { return Back(); });
    exchangeCrystalLock->SetActive(!LiveSave().questInfoList.IsClear(questThatOpensTheExchange));
    return {};
}

// A false tells the back handler that nothing was done, and menuType keeps its value.
bool MainMenuJob::Choose(MenuType entry) {
    if (!IsOwner()) return false;
    menuType = entry;
    StartRoutine(Close());
    return true;
}

}  // namespace Ombrisel2
