#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "pilot/Pilot.h"

namespace Ombrisel2 {

/// Taps, drags, holds and presses the back key at random, mostly on live controls, and starts the game again
/// whenever that quits it. A seed replays exactly.
class Monkey {
public:
    Monkey(Pilot& pilot, int64_t seed) : pilot(pilot), random(seed) {}

    /// Plays for that many frames, or until a stall, which is an error.
    void Play(int64_t frames);
    /// The same, but begins anew on a random panel every so often, since by itself it seldom walks far.
    void Roam(int64_t frames);

    const std::set<std::string>& ScreensSeen() const { return screensSeen; }
    int Battles() const { return battles; }
    int Restarts() const { return restarts; }

private:
    void Note(const Sight& sight);
    bool HasStalled(const Sight& sight);
    void Act(const Sight& sight);
    void Hold(Vec2 point);
    void Restart();

    bool Chance(int percent) { return random.Range(0, 100) < percent; }
    Vec2 AnyPoint();
    /// Mostly a control, and then rather one that has seldom been touched.
    Vec2 Target(const Sight& sight);

    Pilot& pilot;
    RandomGenerator random;

    std::set<std::string> screensSeen;
    /// By the control's path.
    std::map<std::string, int> touches;
    int battles = 0;
    int restarts = 0;

    /// What was seen last, and the frame since which it has been so.
    std::string scene;
    std::vector<std::string> screens, texts;
    int64_t unchangedSince = 0;
};

}  // namespace Ombrisel2
