#pragma once

#include <functional>

#include "data/save/SaveData.h"
#include "pilot/Pilot.h"

// Short cuts into the middle of the game, for the gallery, the bench and tests. Unlike a player, they write
// the save.
namespace Ombrisel2::Staging {

inline constexpr int playableCharacters = 6;

using Prepare = std::function<void(SaveData&)>;

/// From a cold start, accepts the terms if they are shown and waits until the title takes taps.
bool PassTerms(Pilot& pilot);

/// Begins a new game, lets `prepare` change it, and loads the scene in which that save resumes.
void Open(Pilot& pilot, const Prepare& prepare = {});

/// The same, but into a menu scene in which no flow runs: the two bars, faded in, over nothing.
void OpenEmptyMenu(Pilot& pilot, const Prepare& prepare = {});

/// Runs a routine on the scene, beside whatever the pilot does next.
void Run(Routine routine);

/// A save from the middle of the adventure, with every character, and many figures, pieces and items.
void MakeRich(SaveData& save);

}  // namespace Ombrisel2::Staging
