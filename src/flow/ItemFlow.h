#pragma once

#include "engine/routine/Routine.h"

namespace Ombrisel2::GameFlow {

/// Lets the player use items, one after another, until they leave or have none left.
Routine ItemSequence();

}  // namespace Ombrisel2::GameFlow
