/*
 * Runs the two question windows of the title: the terms of service and the choice of language.
 * Their click handlers write the answer to static fields, which the title reads after the window
 * has closed. Start waits for haveOwner and then closes the window.
 */
#include "flow/title/TitleWindows.h"

#include "core/dialog/SystemMessageJob.h"
#include "core/input/ClickAction.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {

void TermsOfServiceJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, urlButton, agreeButton, disagreeButton);
}

Routine TermsOfServiceJob::Start() {
    // The answer is static and outlives the window, so a refusal from the last round has to be
    // wiped before the question is put again.
    agreementType = AgreementType::Wait;
    SetClick(urlButton, [this] {
        // A page shipped with the game is shown over the window, as no browser may be at hand.
        if (std::optional<std::string> page = Define::PageText(Define::URLType::TermsOfService))
            StartRoutine(SystemMessageJob::ShowPage(std::move(*page), node()));
        else
            Define::OpenURL(Define::URLType::TermsOfService);
    });
    SetClick(agreeButton, [this] {
        if (IsOwner()) agreementType = AgreementType::Agree;
    });
    SetClick(disagreeButton, [this] {
        if (IsOwner()) agreementType = AgreementType::Disagree;
    });
    co_yield WaitUntil([this] { return haveOwner; });
    co_yield Close();
}

void PopUpLanguageSetting::Bind(Binder& binder) {
    BIND_FIELDS(binder, japaneseButton, englishButton, zh_cnButton, zh_twButton, backdrop);
}

Routine PopUpLanguageSetting::Start() {
    selectedLanguage = false;
    int index = 0;
    // The order of the buttons gives the language: the first becomes value 0, the fourth value 3.
    // It must match the order of Define::Language.
    for (Node* button : {japaneseButton, englishButton, zh_cnButton, zh_twButton}) {
        SetClick(button, [this, choice = static_cast<Define::Language>(index++)] {
            if (!IsOwner()) return;
            selectedLanguage = true;
            language = choice;
        });
    }
    // Ends the wait without passing through a choice, so selectedLanguage stays false and the
    // title keeps its language.
    SetClick(backdrop, [this] { haveOwner = true; }, Key::Escape);
    co_yield WaitUntil([this] { return haveOwner; });
    co_yield Close();
}

}  // namespace Ombrisel2
