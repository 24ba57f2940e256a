/*
 * Checks the typed code and leaves it, with the Yes or No, in statics that can still be read when
 * the screen has gone. Both buttons lead to Answer, which closes the screen unless a Yes comes
 * with a code of the wrong length.
 */
#include "menus/settings/EnterPasswordJob.h"

#include "core/dialog/SystemMessageJob.h"
#include "core/input/ClickAction.h"
#include "data/master/TextMaster.h"
#include "engine/base/Strings.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {
namespace {

constexpr int textWrongLength = 231;

}  // namespace

void EnterPasswordJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, yesButton, noButton, password);
}

Routine EnterPasswordJob::Start() {
    SetClick(yesButton, [this] { StartRoutine(Answer(true)); });
    SetClick(noButton, [this] { StartRoutine(Answer(false)); });
    Input::SetFocus(password.get());
    return {};
}

Routine EnterPasswordJob::Answer(bool yes) {
    if (!IsOwner()) co_return;
    if (yes && DecodeUtf8(password->Value()).size() != codeLength) {
        co_yield SystemMessageJob::ShowMessage(TextMaster::GetText(textWrongLength),
                                               SystemMessageJob::ButtonType::Ok);
        // The tap that closed the message took the field's focus; the player goes on typing the code.
        Input::SetFocus(password.get());
        // IsOwner took the ownership above. Unless it is given back here, neither button would
        // answer again.
        haveOwner = false;
        co_return;
    }
    isYes = yes;
    if (yes) enterPassword = password->Value();
    co_yield Close();
}

}  // namespace Ombrisel2
