#pragma once

#include <functional>
#include <string>

#include "core/input/ActionList.h"
#include "core/screen/GameBehaviour.h"
#include "engine/ui/Label.h"

namespace Ombrisel2 {

/// The navigation bar, which owns the scene's back-key handlers. The menu scene's has the back, close-all and
/// menu buttons and a hint; the battle's has the two battle buttons. Showing what a bar lacks does nothing.
class NaviJob : public GameBehaviour<NaviJob> {
public:
    /// Screens register through a `BackHandler`.
    ActionList backAction;
    /// What the close-all button does.
    std::function<void()> backAllAction;
    std::function<void()> audoBattleButtonAction;
    std::function<void()> diskCheckButtonAction;

    bool MenuDisp() const { return IsShown(menuButton); }
    void SetMenuDisp(bool show);
    /// While the back button is hidden the back key does nothing either.
    bool BackDisp() const { return IsShown(backButton); }
    void SetBackDisp(bool show);
    bool BackAllDisp() const { return IsShown(backAllButton); }
    void SetBackAllDisp(bool show);

    void SetAudoBattleButtonDisp(bool show) { Show(autoButton, show); }
    void SetAudoBattleDisp(bool show) { Show(autoBattle, show); }
    void SetDiskCheckButtonDisp(bool show) { Show(diskCheckButton, show); }

    void SetNaviTextDisp(bool show);
    void SetNaviText(std::string text);

    /// Opens the main menu and runs the entry that is chosen.
    Routine MainMenu();

    void Bind(Binder& binder) override;
    void Awake() override;

private:
    static bool IsShown(const Node* button) { return button && button->IsActive(); }
    static void Show(Node* button, bool show);

    Handle<Node> menuButton, backButton, backAllButton, autoButton, diskCheckButton, autoBattle;
    Handle<Label> naviText;
};

/// Puts a fixed hint into the navigation bar when its node is shown, or when it is tapped.
class NaviText : public Component {
public:
    enum class DispType { OnShow, OnTap };

    /// For a screen that the player comes back to.
    void Show() const { ShowIf(dispType); }

    void Bind(Binder& binder) override;
    void OnEnable() override { ShowIf(DispType::OnShow); }
    void OnClick() override { ShowIf(DispType::OnTap); }

private:
    void ShowIf(DispType when) const;

    int textId = 0;
    DispType dispType = DispType::OnShow;
};

}  // namespace Ombrisel2
