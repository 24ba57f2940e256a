#pragma once

#include <functional>
#include <string>

#include "core/screen/GameBehaviour.h"

namespace Ombrisel2 {

/// Plays sound effects and jingles by file name, any number at once.
class SEPlayer : public GameBehaviour<SEPlayer> {
public:
    /// Calls `callback` a moment after the sound has ended. Gives false, and never calls it, when there is no
    /// player, the bundles are loading, the same sound has only just begun, or it exists nowhere.
    static bool Play(const std::string& filename, std::function<void()> callback = {});
    /// Turns the music down for the length of the jingle, and calls `callback` when it is back, even if the
    /// jingle is missing. Gives false, and never calls it, when there is no player or the bundles are
    /// loading.
    static bool PlayJingle(const std::string& filename, std::function<void()> callback = {});
    /// False while the same sound has only just begun: twice at once is merely louder.
    static bool CanPlay(const std::string& filename);
};

}  // namespace Ombrisel2
