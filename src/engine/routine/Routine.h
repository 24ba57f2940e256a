#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace Ombrisel2 {

/// `co_yield NextFrame;` pauses a routine until the next frame.
inline constexpr struct NextFrameTag {
} NextFrame;

/// A function that runs a step at a time. `co_yield` another routine to run it nested, to its end.
/// A routine outlives the call that made it, so it takes its parameters by value. `Routine{}` has no steps.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    /// Runs to the next yield and gives true, or to the end and gives false. An exception that leaves the
    /// routine's body ends it, and goes on from here.
    bool Step();
    /// The routine that the last step yielded, if it yielded one.
    std::optional<Routine> TakeNested();
    explicit operator bool() const { return static_cast<bool>(frame); }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

struct Routine::promise_type {
    std::optional<Routine> nested;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(NextFrameTag) { return {}; }
    std::suspend_always yield_value(Routine routine) {
        nested = std::move(routine);
        return {};
    }
    void return_void() {}
    /// Ends the routine and leaves the exception for `Step` to throw on, to whoever runs the frame.
    void unhandled_exception() { escaped = std::current_exception(); }

    std::exception_ptr escaped;
};

/// Ends on the first step at which `condition` holds, which may be the very first.
Routine WaitUntil(std::function<bool()> condition);
Routine WaitWhile(std::function<bool()> condition);
/// Waits in game time, and for one frame at least.
Routine WaitForSeconds(float seconds);

}  // namespace Ombrisel2
