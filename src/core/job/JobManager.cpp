/*
 * Steps every queued routine once per Update and drops those that have finished or were removed by
 * name.
 */
#include "core/job/JobManager.h"

#include <algorithm>

namespace Ombrisel2 {

void JobManager::Add(Routine job, std::string name) {
    tasks.push_back(std::make_unique<JobCapture>(std::move(name), RoutineStack(std::move(job))));
}

int JobManager::JobCount(std::string_view name) const {
    return static_cast<int>(
        std::ranges::count_if(tasks, [&](const auto& task) { return !task->removed && task->name == name; }));
}

void JobManager::Remove(std::string_view name) {
    // Only marked, since the caller may be that very job.
    for (const auto& task : tasks) task->removed |= task->name == name;
}

void JobManager::Update() {
    // The count is fixed and the access is by index because a job may call Add, which can move the
    // vector's storage; new jobs wait for the next Update.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (!tasks[i]->removed) tasks[i]->jobs.StepTop();
    }
    std::erase_if(tasks, [](const auto& task) { return task->removed || task->jobs.IsEmpty(); });
}

void JobManager::OnDestroy() {
    // Empties the list before the jobs are destroyed, so that anything their destruction calls
    // here finds no tasks.
    std::exchange(tasks, {});
    SingleInstance::OnDestroy();
}

}  // namespace Ombrisel2
