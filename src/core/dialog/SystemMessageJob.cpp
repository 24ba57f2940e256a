/*
 * Shows a message box as a routine that lasts until the box has closed. Show makes the box and
 * starts the box's own routine, which fills it a frame later. A button then runs Answer, which
 * queues Close(yes), and Closed publishes the choice in the static isYes and result. The
 * callback's value is read from isYes, so the waiting routine needs no reference to the box.
 */
#include "core/dialog/SystemMessageJob.h"

#include "core/input/ClickAction.h"
#include "core/job/JobManager.h"
#include "core/screen/CreatePrefab.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {
namespace {

constexpr char prefabKey[] = "SystemMessage";
constexpr char pagePrefabKey[] = "SystemPage";

}  // namespace

Routine SystemMessageJob::ShowMessage(std::string message, ButtonType type, Callback callback) {
    return Show([] { return CreatePrefab::CreateMenu(prefabKey); }, std::move(message), type,
                std::move(callback));
}

Routine SystemMessageJob::BattleShowMessage(std::string message, ButtonType type, Callback callback) {
    return Show([] { return CreatePrefab::CreateBattle(prefabKey); }, std::move(message), type,
                std::move(callback));
}

Routine SystemMessageJob::TitleShowMessage(Handle<Node> parent, std::string message, ButtonType type,
                                           Callback callback) {
    return Show([parent] { return parent ? CreatePrefab::CreateObject(prefabKey, parent) : nullptr; },
                std::move(message), type, std::move(callback));
}

Routine SystemMessageJob::ShowPage(std::string text, Handle<Node> parent) {
    // Noted up front, since a parent that dies before the box is made looks the same as none, and
    // the page would then open in the menu scene.
    const bool underParent = static_cast<bool>(parent);
    return Show(
        [parent, underParent] {
            if (!underParent) return CreatePrefab::CreateMenu(pagePrefabKey);
            return parent ? CreatePrefab::CreateObject(pagePrefabKey, parent) : nullptr;
        },
        std::move(text), ButtonType::Ok, {});
}

Routine SystemMessageJob::Show(std::function<Node*()> create, std::string message, ButtonType type,
                               Callback callback) {
    // The box fills itself, so that it can be answered even if whoever asked is gone by the next frame.
    if (const Node* made = create()) {
        auto& box = made->Require<SystemMessageJob>();
        box.StartRoutine(box.InitializeNextFrame(std::move(message), type));
    }
    co_yield NextFrame;
    // A box that is never answered must not pass for the last one's Yes.
    isYes = false;
    co_yield WaitClosed();
    // A box that goes away without an answer leaves isYes false, so the callback gets No.
    if (callback) callback(isYes ? Result::Yes : Result::No);
}

Routine SystemMessageJob::InitializeNextFrame(std::string message, ButtonType type) {
    co_yield NextFrame;
    Initialize(std::move(message), type);
}

void SystemMessageJob::Initialize(std::string message, ButtonType type) {
    messageLabel->SetText(std::move(message));
    buttonType = type;
    isYes = false;

    const bool asks = type == ButtonType::YesNo;
    yesButton->SetActive(asks);
    noButton->SetActive(asks);
    okButton->SetActive(!asks);
    // OK answers true and so reports Yes. Escape reaches it as the button's shortcut, which is why
    // this form returns below without setting a back handler.
    SetClick(okButton, [this] { Answer(true); }, Key::Escape);
    SetClick(yesButton, [this] { Answer(true); });
    SetClick(noButton, [this] { Answer(false); });
    if (!asks) return;
    back.Set(backActionName, [this] {
        Answer(false);
        return true;
    });
}

Routine SystemMessageJob::Close(bool yes) {
    // Kept in the box until Closed, so that the shared isYes does not change while the box is
    // still closing.
    answer = yes;
    return Close();
}

void SystemMessageJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, yesButton, noButton, okButton, messageLabel);
}

void SystemMessageJob::Answer(bool yes) {
    if (IsOwner()) JobManager::Required().Add(Close(yes));
}

void SystemMessageJob::Closed() {
    isYes = answer;
    result = answer ? Result::Yes : Result::No;
    // Frees the name now, not at destruction, because Set refuses a name that is still on the
    // list.
    back.Erase();
}

}  // namespace Ombrisel2
