#include "shell/bar/NaviJob.h"

#include "core/input/ClickAction.h"
#include "core/input/Flick.h"
#include "core/screen/CreatePrefab.h"
#include "data/master/TextMaster.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "shell/MenuRoot.h"
#include "shell/bar/MainMenuJob.h"
#include "shell/bar/TutorialCursor.h"

namespace Ombrisel2 {
namespace {

/// A tap runs whatever `action` holds at that moment.
void Relay(Node* button, const std::function<void()>& action) {
    if (!button) return;
    SetClick(button, [&action] {
        if (const auto copy = action) copy();
    });
}

bool IsBoardShown() {
    return MenuRoot::instance() && MenuRoot::instance()->sugorokuParent;
}

const char* ToText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void NaviJob::SetMenuDisp(bool show) {
    Log::Info("Menu Disp : {}", ToText(show));
    Show(menuButton, show);
}

void NaviJob::SetBackDisp(bool show) {
    Log::Info("Back Disp : {}", ToText(show));
    Show(backButton, show);
}

void NaviJob::SetBackAllDisp(bool show) {
    Log::Info("Back All : {}", ToText(show));
    Show(backAllButton, show);
}

void NaviJob::SetNaviTextDisp(bool show) {
    if (naviText) naviText->SetEnabled(show);
}

void NaviJob::SetNaviText(std::string text) {
    if (naviText) naviText->SetText(std::move(text));
}

Routine NaviJob::MainMenu() {
    // Not the default pause, which any pop-up lifts as it closes: a swipe would then move the piece.
    Flick::Pause(true, Flick::PauseType::Menu);
    SetMenuDisp(false);
    const std::string hint = naviText ? naviText->Text() : "";
    TutorialCursor::DispCursor(TutorialCursor::Type::Equip, 1);
    TutorialCursor::DispCursor(TutorialCursor::Type::Figure, 1);
    // Without it the wait would end at once, with the menu open and the last choice taken again.
    CreatePrefab::CreateMenu("MainMenu")->Require<MainMenuJob>();
    co_yield MainMenuJob::WaitClosed();

    const bool wasInQuest = IsBoardShown();
    co_yield flowSeams.menuFlow(MainMenuJob::menuType);
    Flick::Pause(false, Flick::PauseType::Menu);
    // A quest that was entered from the menu has the bar now, and offers its buttons when it is ready.
    if (!wasInQuest && IsBoardShown()) co_return;
    SetNaviText(hint);
    SetMenuDisp(true);
}

void NaviJob::Bind(Binder& binder) {
    binder.BindOptional(menuButton, "menuButton");
    binder.BindOptional(backButton, "backButton");
    binder.BindOptional(backAllButton, "backAllButton");
    binder.BindOptional(naviText, "naviText");
    binder.BindOptional(autoButton, "autoButton");
    binder.BindOptional(autoBattle, "autoBattle");
    binder.BindOptional(diskCheckButton, "diskCheckButton");
}

void NaviJob::Awake() {
    GameBehaviour::Awake();
    ActionList::live = &backAction;
    Relay(backAllButton, backAllAction);
    Relay(autoButton, audoBattleButtonAction);
    Relay(diskCheckButton, diskCheckButtonAction);
    if (backButton) {
        SetClick(
            backButton,
            [this] {
                if (const auto action = backAction.GetLastAction()) action();
            },
            Key::Escape);
    }
    if (menuButton) {
        SetClick(menuButton, [this] {
            if (!MainMenuJob::instance()) StartRoutine(MainMenu());
        });
    }
}

void NaviJob::Show(Node* button, bool show) {
    if (button) button->SetActive(show);
}

void NaviText::Bind(Binder& binder) {
    binder.Read(textId, "textId", Bounds::textId);
    binder.Read(dispType, "dispType", {"OnShow", "OnTap"});
}

void NaviText::ShowIf(DispType when) const {
    if (dispType == when && NaviJob::instance())
        NaviJob::instance()->SetNaviText(TextMaster::GetText(textId));
}

}  // namespace Ombrisel2
