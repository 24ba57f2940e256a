#pragma once

#include "data/master/QuestMaster.h"
#include "data/save/QuestData.h"

namespace Ombrisel2 {

/// How many of the chests of one quest level have been taken.
struct ChestProgress {
    int taken = 0;
    int total = 0;

    /// Needs both files of the quest's board loaded.
    static ChestProgress Of(const QuestMaster& quest, int level);

    /// Cut to a whole number; 0 when there are no chests.
    int Percent() const;

    /// Whether the reward for opening them all has been given. It has a mark of its own, because a chest or
    /// the road may have given the very same thing.
    static bool IsRewarded(const QuestData& kept);
    static void SetRewarded(QuestData& kept);
};

}  // namespace Ombrisel2
