#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Ombrisel2 {

/// The title screen, and the road from the start of the program into the game: the bundles, the terms of
/// service, the tables, the save, and a tap.
class TitleJob : public Component {
public:
    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    Routine ShowBundleProgress();
    Routine TermsOfService();
    void OfferButtons();
    Routine WaitForTap();
    Routine LanguageSetting();
    /// Asks whether to give up the quest in play.
    Routine MsgWin();

    /// All that appears once the title takes taps.
    Handle<Node> ready;
    Handle<Node> tapScreen, startButton, changeLanguageButton2, worldMapButton, privacyPolicyButton,
        dataTransfar;
    Handle<Node> loadingRoot, eventLogo;
    Handle<Slider> progress;
    Handle<Label> count, verLabel;

    /// A pop-up has the screen.
    bool wait = false;
    bool tap = false;
};

}  // namespace Ombrisel2
