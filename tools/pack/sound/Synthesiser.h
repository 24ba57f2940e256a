#pragma once

#include "pack/sound/Audio.h"
#include "pack/sound/Recipe.h"

namespace Ombrisel2::Pack {

/// Mixes a recipe's layers and their echo, in mono, at no particular loudness.
Audio Synthesise(const Recipe& recipe);

}  // namespace Ombrisel2::Pack
