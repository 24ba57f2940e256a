#pragma once

#include <vector>

#include "engine/routine/Routine.h"

namespace Ombrisel2 {

/// A routine with those nested in it, the innermost on top.
class RoutineStack {
public:
    explicit RoutineStack(Routine routine) { routines.push_back(std::move(routine)); }
    RoutineStack(RoutineStack&&) = default;
    ~RoutineStack() { Clear(); }

    /// Steps the top routine once; a routine that it yields is pushed, and one that ends is popped.
    /// True when control was handed over in either way, false when the routine paused for a frame.
    /// A yielded routine without steps is not pushed: control is back with the yielder at once.
    bool StepTop() {
        if (!routines.back().Step()) {
            routines.pop_back();
            return true;
        }
        std::optional<Routine> nested = routines.back().TakeNested();
        if (!nested) return false;
        if (*nested) routines.push_back(*std::move(nested));
        return true;
    }

    bool IsEmpty() const { return routines.empty(); }

    /// Inner routines may refer to the variables of outer ones, so they go first.
    void Clear() {
        while (!routines.empty()) routines.pop_back();
    }

private:
    std::vector<Routine> routines;
};

}  // namespace Ombrisel2
