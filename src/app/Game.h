#pragma once

#include "engine/scene/Engine.h"

namespace Ombrisel2 {

/// Gives a new engine the game: its components, seams and scenes. Its first frame opens the title.
void StartGame(Engine& engine);

}  // namespace Ombrisel2
