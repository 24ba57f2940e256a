#pragma once

#include "engine/base/RunStatic.h"

namespace Ombrisel2::GameFlow {

enum class GameFlowType { Default, UseItem };

/// Achievements wait while an item is in use.
inline RunStatic<GameFlowType> currentGameFlowType;

}  // namespace Ombrisel2::GameFlow
