#pragma once

#include <vector>

#include "data/master/IParameter.h"

namespace Ombrisel2 {

/// A story event that the event viewer can replay. The rows are numbered from 1 as they are read.
struct EventMaster : IParameter {
    static constexpr char tableName[] = "eventmaster";

    int cutSceneID = 0;
    int questID = 0;
    int description = 0;
    /// Open from the start; without this or a `flagname`, it opens once its scene has played.
    bool unlocked = false;
    /// When given, it opens once the flags of `questLvCount` quest levels hold `value`.
    std::string flagname;
    int value = 0;
    int questLvCount = 0;

    /// A faulty row stays, as far as it was read.
    bool Set(CellReader& cells);

    std::string Description() const;
    bool IsLocked() const;

    static std::vector<const EventMaster*> GetList(int questID);
    /// Whether the quest is cleared and has an open event.
    static bool HasPlayable(int questID);
};

}  // namespace Ombrisel2
