/*
 * Steps coroutines, and provides the basic waits.
 */
#include "engine/routine/Routine.h"

#include "engine/base/Time.h"

namespace Ombrisel2 {

bool Routine::Step() {
    if (!frame || frame.done()) return false;
    frame.resume();
    if (std::exception_ptr escaped = std::exchange(frame.promise().escaped, nullptr)) {
        std::rethrow_exception(escaped);
    }
    return !frame.done();
}

std::optional<Routine> Routine::TakeNested() {
    // Emptied on taking, so that a later plain yield does not hand over the same routine again.
    return std::exchange(frame.promise().nested, std::nullopt);
}

Routine WaitUntil(std::function<bool()> condition) {
    while (!condition()) co_yield NextFrame;
}

Routine WaitWhile(std::function<bool()> condition) {
    while (condition()) co_yield NextFrame;
}

Routine WaitForSeconds(float seconds) {
    // Runs at the first step, not at the call, so the wait counts from there.
    const double deadline = Time::Now() + seconds;
    do {
        co_yield NextFrame;
    } while (Time::Now() < deadline);
}

}  // namespace Ombrisel2
