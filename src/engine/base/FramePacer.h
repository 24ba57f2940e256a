#pragma once

#include <chrono>

#include "engine/base/Time.h"

namespace Ombrisel2 {

/// Says how many logic steps are due, so that there are 60 a second however often pictures are shown.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point start) : next(start) {}

    /// After a long stall the game goes on from where it was, and does not race to catch up.
    int TakeSteps(Clock::time_point now) {
        int steps = 0;
        for (; next <= now && steps < mostSteps; next += period) ++steps;
        if (next <= now) next = now + period;
        return steps;
    }

    Clock::time_point NextStep() const { return next; }

private:
    static constexpr std::chrono::nanoseconds period{1'000'000'000 / Time::framesPerSecond};
    static constexpr int mostSteps = 6;

    Clock::time_point next;
};

}  // namespace Ombrisel2
