#pragma once

#include <functional>

#include "engine/routine/Routine.h"

namespace Ombrisel2::GameFlow {

enum class QuestSelectResult { Left = 1, Entered = 10 };

/// The menu scene's main loop outside a quest: world map, chapter map, quest detail, party. It ends once a
/// quest has been entered, by it or by `QuestSelectSequence`.
Routine MapSelectSequence();

/// The quest detail and party selection of one given quest, from a menu over the world map.
Routine QuestSelectSequence(int chapterID, int questID, std::function<void(QuestSelectResult)> result);

}  // namespace Ombrisel2::GameFlow
