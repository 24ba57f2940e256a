/*
 * Counts frames and adds up scaled game time, one fixed step for each `Advance`.
 */
#include "engine/base/Time.h"

#include "engine/base/RunStatic.h"

namespace Ombrisel2::Time {
namespace {

struct Clock {
    int64_t frame = 0;
    double now = 0;
    float delta = step;
    float scale = 1;
};

RunStatic<Clock> clock;

}  // namespace

float Delta() {
    return clock->delta;
}

double Now() {
    return clock->now;
}

double RealNow() {
    // Derived from the whole frame count, so the scale does not touch it and no rounding error
    // builds up.
    return static_cast<double>(clock->frame) / framesPerSecond;
}

int64_t Frame() {
    return clock->frame;
}

float Scale() {
    return clock->scale;
}

void SetScale(float scale) {
    clock->scale = scale;
}

void Advance() {
    ++clock->frame;
    clock->delta = step * clock->scale;
    clock->now += clock->delta;
}

}  // namespace Ombrisel2::Time
