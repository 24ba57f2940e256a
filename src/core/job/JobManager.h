#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/screen/SingleInstance.h"
#include "engine/routine/RoutineStack.h"

namespace Ombrisel2 {

/// A routine that a job yields in order to run it nested and wait for its end.
struct SubJob {
    Routine job;

    operator Routine() && { return std::move(job); }
};

/// Runs the scene's named jobs. Each takes one step a frame whatever its depth, so handing over to a nested
/// routine costs a frame, and so does coming back.
class JobManager : public SingleInstance<JobManager> {
public:
    /// Its first step is taken when the runner next begins a frame.
    void Add(Routine job, std::string name = {});
    bool IsJob(std::string_view name) const { return JobCount(name) > 0; }
    /// A job that ends still counts until the runner has finished that frame.
    int JobCount(std::string_view name) const;
    /// No job of that name takes another step.
    void Remove(std::string_view name);

    void Update() override;
    void OnDestroy() override;

private:
    struct JobCapture {
        std::string name;
        RoutineStack jobs;
        bool removed = false;
    };

    std::vector<std::unique_ptr<JobCapture>> tasks;
};

}  // namespace Ombrisel2
