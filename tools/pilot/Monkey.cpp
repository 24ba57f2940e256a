/*
 * Plays the game at random, one gesture after another. Each round of Play takes a Sight, lets Note
 * compare it with the last one, gives up if nothing has changed for too long, and otherwise has
 * Act choose a gesture. Roam wraps Play in visits that each begin from a fresh save. All choices
 * come from the one seeded generator, so adding or reordering a draw changes every run after it.
 */
#include "pilot/Monkey.h"

#include <fmt/ranges.h>

#include "data/global/SceneName.h"
#include "pilot/BoardStaging.h"
#include "pilot/Duel.h"
#include "pilot/Modes.h"

namespace Ombrisel2 {
namespace {

/// A minute of touching that changes no screen and no text, whether or not there are controls.
constexpr int stallFrames = 3600;
constexpr int64_t framesOfAVisit = 8000;
constexpr int longestHold = 90;
constexpr int longestRest = 30;

/// The shares of the gestures, in percent; the rest are taps.
constexpr int dragShare = 8, holdShare = 6, backShare = 3, wheelShare = 1, typingShare = 1;
/// The app is paused once in so many gestures, and every tenth pause is its end.
constexpr int gesturesPerPause = 400;

}  // namespace

void Monkey::Play(int64_t frames) {
    const int64_t end = pilot.Frames() + frames;
    while (pilot.Frames() < end) {
        // A pilot that has quit steps no more frames, so without a restart the frame count would
        // stand still and the loop would not get on.
        if (pilot.HasQuit()) Restart();
        const Sight sight = Sight::Take();
        // Must come before the stall check, which relies on the frame that this updates.
        Note(sight);
        if (HasStalled(sight)) return;
        Act(sight);
        // Gestures in quick succession are what catches a screen in the middle of closing.
        if (Chance(60)) pilot.Step(random.Range(1, longestRest));
    }
}

void Monkey::Roam(int64_t frames) {
    const int64_t end = pilot.Frames() + frames;
    while (pilot.Frames() < end) {
        pilot.StartAfresh();
        pilot.Step();
        Staging::OpenAnyPanel(pilot, random);
        // The new panel may look just like the last thing seen, and Note would then go on counting
        // from the visit before.
        unchangedSince = pilot.Frames();
        // A stall ends only this visit. If opening the panel has already used up the frames, the
        // count is negative and Play returns at once.
        Play(std::min(framesOfAVisit, end - pilot.Frames()));
    }
}

void Monkey::Note(const Sight& sight) {
    screensSeen.insert(sight.screens.begin(), sight.screens.end());
    // Counts entries into the scene, not the sights taken during a battle.
    if (sight.scene != scene && sight.scene == SceneName::battle) ++battles;
    if (sight.scene != scene || sight.screens != screens || sight.texts != texts)
        unchangedSince = pilot.Frames();
    scene = sight.scene;
    screens = sight.screens;
    texts = sight.texts;
}

bool Monkey::HasStalled(const Sight& sight) {
    if (pilot.Frames() - unchangedSince < stallFrames) return false;
    Log::Error("Stalled since frame {} with {} controls in {}", unchangedSince, sight.controls.size(),
               fmt::join(sight.screens, ", "));
    return true;
}

void Monkey::Act(const Sight& sight) {
    if (random.Range(0, gesturesPerPause) == 0) return Chance(10) ? Restart() : pilot.Pause();
    // Chance alone would hardly ever finish a battle.
    if (Duel::IsPlayersTurn() && Chance(10)) return Duel::PlayBestMove(pilot);

    const Vec2 point = Target(sight);
    int roll = random.Range(0, 100);
    // Each call takes its share off the roll, so the order of the branches matters. A roll of 10
    // is left at 2 by the drags and at -4 by the holds, and so holds; 19 to 99 pass every share
    // and tap.
    const auto falls = [&](int share) { return (roll -= share) < 0; };
    if (falls(dragShare)) {
        const Vec2 to = Target(sight);
        pilot.Drag(point, to, random.Range(1, 12));
    } else if (falls(holdShare)) {
        Hold(point);
    } else if (falls(backShare)) {
        pilot.Back();
    } else if (falls(wheelShare)) {
        pilot.Wheel(point, random.Range(-3.0f, 3.0f));
    } else if (falls(typingShare)) {
        pilot.Type("7aZ あ");
    } else {
        pilot.TapAt(point);
    }
}

void Monkey::Hold(Vec2 point) {
    pilot.Press(point);
    pilot.Step(random.Range(1, longestHold));
    // The other hand is free.
    if (Chance(10)) pilot.Back();
    pilot.Release();
}

void Monkey::Restart() {
    // Counts starts after a quit and those that Act brings about, but not the fresh ones of Roam.
    ++restarts;
    pilot.Restart();
    pilot.Step();
}

Vec2 Monkey::AnyPoint() {
    return {random.Range(0.0f, screenSize.x), random.Range(0.0f, screenSize.y)};
}

Vec2 Monkey::Target(const Sight& sight) {
    if (sight.controls.empty() || Chance(15)) return AnyPoint();
    const auto draw = [&] {
        return &sight.controls[random.Range(0, static_cast<int>(sight.controls.size()))];
    };
    const Control* control = draw();
    // Of two draws the less touched control wins, and the first on a tie; a path not met before
    // counts as 0. Both draws may give the same control.
    if (const Control* other = draw(); touches[other->path] < touches[control->path]) control = other;
    ++touches[control->path];
    return control->point;
}

Json RunMonkey(Pilot& pilot, int64_t seed, int64_t frames, MonkeyStart start) {
    if (start == MonkeyStart::Late) Staging::Open(pilot, Staging::MakeRich);
    Monkey monkey(pilot, seed);
    start == MonkeyStart::AnyPanel ? monkey.Roam(frames) : monkey.Play(frames);
    // The pilot's whole count, with the frames spent on staging.
    return {{"frames", pilot.Frames()},
            {"battles", monkey.Battles()},
            {"restarts", monkey.Restarts()},
            {"screens", monkey.ScreensSeen()}};
}

}  // namespace Ombrisel2
