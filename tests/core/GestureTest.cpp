/*
 * Sends drags and long presses through the pilot and checks which swipe is recognised and when the
 * game speeds up. Both features keep their state outside the test body: a recognised swipe stays
 * until detection starts again, and the speed is the global time scale. The order of calls within
 * a test therefore matters.
 */
#include "core/input/Flick.h"
#include "core/input/PressFF.h"
#include "engine/base/Time.h"
#include "support/StageTest.h"

namespace Ombrisel2 {
namespace {

using Gestures = StageTest;
using enum Flick::DirDigit;

/// Swipes by `drag`, with y up, and gives what was recognised.
std::optional<Flick::DirDigit> Swipe(Pilot& pilot, Vec2 drag) {
    const Vec2 start(180, 320);
    // Screen y grows downwards, so the drag's y is turned over: {0, 50} ends at (180, 270), above
    // the start.
    pilot.Drag(start, start + drag * Vec2(1, -1));
    return Flick::instance()->isInput ? std::optional(Flick::instance()->directionDigit) : std::nullopt;
}

TEST_F(Gestures, SwipesFallIntoEightSectors) {
    // Sectors are 45 degrees wide and centred on their direction, so Up ends 22.5 degrees from the
    // vertical. {20, 50} leans 21.8 degrees and is still Up; {21, 50} leans 22.8 and is RightUp.
    // {3, 3} is about 4.2 long and too short, {4, 3} is 5 long and counts.
    const std::pair<Vec2, std::optional<Flick::DirDigit>> cases[] = {
        {{3, 3}, std::nullopt}, {{4, 3}, RightUp},      {{0, 50}, Up},       {{20, 50}, Up},
        {{21, 50}, RightUp},    {{50, 0}, Right},       {{-9, -50}, Down},   {{40, -40}, RightDown},
        {{-50, 0}, Left},       {{-40, -40}, LeftDown}, {{-21, 50}, LeftUp}, {{-20, 50}, Up},
    };
    for (const auto& [drag, expected] : cases) {
        // Without this the first recognised swipe would be reported for all later cases, as the
        // check after the loop shows.
        Flick::instance()->StartDetect();
        EXPECT_EQ(Swipe(pilot, drag), expected) << drag.x << ", " << drag.y;
    }
    EXPECT_EQ(Swipe(pilot, {50, 0}), Up) << "a swipe stands until it is taken";
}

TEST_F(Gestures, SwipesWaitForEveryPauseToBeLifted) {
    Flick::Pause(true, Flick::PauseType::Menu);
    Flick::Pause(true, Flick::PauseType::CutScene);
    // Each kind of pause is lifted separately, so the cut scene's still blocks swipes here.
    Flick::Pause(false, Flick::PauseType::Menu);
    EXPECT_FALSE(Swipe(pilot, {0, 50}));
    Flick::Pause(false, Flick::PauseType::CutScene);
    EXPECT_EQ(Swipe(pilot, {0, 50}), Up);
}

TEST_F(Gestures, HoldingFastForwardsOnlyWhereAllowed) {
    pilot.Press({10, 10});
    pilot.Step(30);
    EXPECT_EQ(Time::Scale(), 1);
    PressFF::SetPause(false);
    // The 30 frames held before do not count: the wait begins once fast forward is allowed and
    // ends between the 11th and 13th frame.
    pilot.Step(11);
    EXPECT_EQ(Time::Scale(), 1);
    pilot.Step(2);
    EXPECT_EQ(Time::Scale(), 3);
    // Allowing it again drops the speed at once, but the finger is still down, so one frame later
    // it is back at 3.
    PressFF::SetPause(false);
    EXPECT_EQ(Time::Scale(), 1);
    pilot.Step();
    EXPECT_EQ(PressFF::CurrentSpeed(), 3);
    Engine::Get().LoadScene("Stage");
    pilot.Step();
    EXPECT_EQ(Time::Scale(), 1) << "the speed stays behind with its scene";
}

}  // namespace
}  // namespace Ombrisel2
