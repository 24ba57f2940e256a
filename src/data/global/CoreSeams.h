#pragma once

namespace Ombrisel2 {

/// Gives the bundles, the sound players and the outside services what they need of the settings, the music
/// table and the save. Call it for each new engine, before its first frame; the root need not exist yet.
void ConnectCoreToData();

}  // namespace Ombrisel2
