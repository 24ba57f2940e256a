#pragma once

#include <functional>
#include <string>

#include "core/dialog/PopupManager.h"
#include "core/input/ActionList.h"
#include "engine/ui/Label.h"

namespace Ombrisel2 {

/// The modal message box, with an OK button or with Yes and No.
class SystemMessageJob : public Popup<SystemMessageJob> {
public:
    enum class ButtonType { YesNo, Ok };
    /// OK counts as Yes, and nothing gives Cancel.
    enum class Result { No, Yes, Cancel };
    using Callback = std::function<void(Result)>;

    static constexpr char backActionName[] = "PopupJob";

    static inline RunStatic<ButtonType> buttonType;
    /// The answer of the last box.
    static inline RunStatic<bool> isYes;
    static inline RunStatic<Result> result;

    /// Each shows a box and ends once it is gone: in the menu scene, in the battle scene, under any parent.
    static Routine ShowMessage(std::string message, ButtonType type, Callback callback = {});
    static Routine BattleShowMessage(std::string message, ButtonType type, Callback callback = {});
    static Routine TitleShowMessage(Handle<Node> parent, std::string message, ButtonType type,
                                    Callback callback = {});
    /// A text too long for the box, such as a page shipped with the game, in a tall box with OK: under the
    /// parent if one is given, else in the menu scene.
    static Routine ShowPage(std::string text, Handle<Node> parent = {});

    void Initialize(std::string message, ButtonType type);
    using Popup::Close;
    /// Closes the box with that answer.
    Routine Close(bool yes);

    void Bind(Binder& binder) override;

private:
    static Routine Show(std::function<Node*()> create, std::string message, ButtonType type,
                        Callback callback);
    Routine InitializeNextFrame(std::string message, ButtonType type);
    void Answer(bool yes);
    void Closed() override;

    Handle<Node> yesButton, noButton, okButton;
    Handle<Label> messageLabel;
    BackHandler back;
    bool answer = false;
};

}  // namespace Ombrisel2
