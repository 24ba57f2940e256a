#pragma once

#include "data/master/QuestMaster.h"

namespace Ombrisel2 {

/// How many of the chests of one quest level have been taken.
struct ChestProgress {
    int taken = 0;
    int total = 0;

    /// Needs both files of the quest's board loaded.
    static ChestProgress Of(const QuestMaster& quest, int level);

    /// Cut to a whole number; 0 when there are no chests.
    int Percent() const;
};

}  // namespace Ombrisel2
