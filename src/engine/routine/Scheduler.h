#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/routine/RoutineStack.h"

namespace Ombrisel2 {

class Component;

/// A routine that a component has started.
class RunningRoutine : public Object {
public:
    RunningRoutine(Component* owner, Routine routine) : owner(owner), stack(std::move(routine)) {}

    /// It takes no further step; a step that is under way runs to its yield.
    void Stop() { stopped = true; }
    bool IsRunning() const { return !stopped && !stack.IsEmpty(); }

private:
    friend class Scheduler;

    void Step();

    Component* owner;
    RoutineStack stack;
    int64_t steppedFrame = -1;
    bool stopped = false;
};

/// Steps routines once a frame, in the order of their start. Nesting costs no frame: a nested routine begins
/// at once, and its caller goes on in the frame in which it ends.
class Scheduler {
public:
    /// The first step is taken before this returns.
    Handle<RunningRoutine> Start(Component* owner, Routine routine);
    void StopAll(const Component* owner);
    void Step();
    /// Frees the routines that have ended and those of destroyed owners. Never called during a step.
    void Sweep();

private:
    std::vector<std::unique_ptr<RunningRoutine>> running;
};

}  // namespace Ombrisel2
