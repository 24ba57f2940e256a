#pragma once

#include "core/screen/GameBehaviour.h"
#include "data/global/Define.h"
#include "engine/base/RunStatic.h"

namespace Ombrisel2 {

/// Asks the player to accept the terms of service.
class TermsOfServiceJob : public GameBehaviour<TermsOfServiceJob> {
public:
    enum class AgreementType { Wait, Agree, Disagree };

    static inline RunStatic<AgreementType> agreementType;

    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    Handle<Node> urlButton, agreeButton, disagreeButton;
};

/// Asks for the language of the game's texts.
class PopUpLanguageSetting : public GameBehaviour<PopUpLanguageSetting> {
public:
    /// The choice, which counts only if one was made.
    static inline RunStatic<Define::Language> language;
    static inline RunStatic<bool> selectedLanguage;

    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    Handle<Node> japaneseButton, englishButton, zh_cnButton, zh_twButton, backdrop;
};

}  // namespace Ombrisel2
