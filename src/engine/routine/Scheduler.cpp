#include "engine/routine/Scheduler.h"

#include "engine/base/Time.h"
#include "engine/scene/Component.h"

namespace Ombrisel2 {

void RunningRoutine::Step() {
    if (std::exchange(steppedFrame, Time::Frame()) == Time::Frame()) return;
    while (IsRunning() && stack.StepTop()) {
    }
}

Handle<RunningRoutine> Scheduler::Start(Component* owner, Routine routine) {
    if (!routine) return nullptr;
    RunningRoutine* started =
        running.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine))).get();
    started->Step();
    return started;
}

void Scheduler::StopAll(const Component* owner) {
    for (const auto& routine : running) {
        if (routine->owner == owner) routine->Stop();
    }
}

void Scheduler::Step() {
    // By index, because a step may start more.
    for (size_t i = 0; i < running.size(); ++i) running[i]->Step();
}

void Scheduler::Sweep() {
    // Freeing a routine runs the destructors of its variables, which may start others.
    std::vector<std::unique_ptr<RunningRoutine>> ended;
    for (auto& routine : running) {
        if (!routine->IsRunning() || routine->owner->IsRetired()) ended.push_back(std::move(routine));
    }
    if (!ended.empty()) std::erase(running, nullptr);
}

}  // namespace Ombrisel2
