/*
 * Drives the pilot through the menus by control name and lets the game settle after every input,
 * so that each check reads a screen at rest. Begin has to come first, since it records the screens
 * of the idle menu that ExpectNothingLeftBehind later compares with those still open.
 */
#pragma once

#include "core/input/Flick.h"
#include "data/global/GlobalData.h"
#include "pilot/Staging.h"
#include "shell/bar/NaviJob.h"
#include "support/GameTest.h"

namespace Ombrisel2 {

/// A test of what lies behind the main menu, by real taps.
class MainMenuTest : public GameTest {
protected:
    void Begin(const Staging::Prepare& prepare = {}) {
        Staging::OpenEmptyMenu(pilot, prepare);
        idleScreens = Sight::Take().screens;
    }

    /// Lets each tap take effect before the next.
    void Tap(std::initializer_list<std::string> controls) {
        for (const std::string& control : controls) {
            pilot.Tap(control);
            pilot.Step(settleFrames);
        }
    }

    void Back() {
        pilot.Back();
        pilot.Step(settleFrames);
    }

    /// Taps pop-ups and dialogue away until the condition holds.
    bool DismissUntil(const std::function<bool()>& condition) {
        constexpr Vec2 besideEveryControl{2, 320};
        // The condition is asked before each tap, so nothing is tapped if it holds already. At 45
        // frames a try, the loop gives up after 200 * 45 = 9000 frames.
        for (int tries = 0; tries < 200 && !condition(); ++tries) {
            const std::optional<Control> ok = Sight::Take().Find("okButton");
            pilot.TapAt(ok ? ok->point : besideEveryControl);
            pilot.Step(settleFrames);
        }
        // Asked once more, since the loop also ends when its tries run out.
        return condition();
    }

    static bool Offers(const std::string& control) { return Sight::Take().Find(control).has_value(); }
    static bool Shows(const std::string& text) { return Sight::Take().HasText(text); }
    static bool Shows(int textId) { return Shows(TextMaster::GetText(textId)); }

    void ExpectNothingLeftBehind() {
        pilot.Step(settleFrames);
        const NaviJob& bar = *NaviJob::instance();
        EXPECT_EQ(Sight::Take().screens, idleScreens);
        EXPECT_EQ(bar.backAction.Count(), 0);
        EXPECT_TRUE(bar.MenuDisp());
        EXPECT_FALSE(bar.BackAllDisp() || bar.backAllAction);
        EXPECT_FALSE(Flick::instance()->isPause());
    }

private:
    static constexpr int settleFrames = 45;

    // Empty until Begin fills it.
    std::vector<std::string> idleScreens;
};

}  // namespace Ombrisel2
