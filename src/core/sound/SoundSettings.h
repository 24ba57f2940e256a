#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/base/RunStatic.h"

namespace Ombrisel2 {

/// What the sound players need of the player's options and of the music table.
struct SoundSettings {
    std::function<float()> bgmVolume = [] { return 1.0f; };
    std::function<float()> seVolume = [] { return 1.0f; };
    /// The file name in a music row; nothing when there is no such row.
    std::function<std::optional<std::string>(int bgmID)> musicFile = [](int) { return std::nullopt; };
    /// The points of the first row with that file name; empty ones, for the whole track, when there is none.
    std::function<LoopPoints(const std::string& filename)> loopPoints = [](const std::string&) {
        return LoopPoints{};
    };
};

inline RunStatic<SoundSettings> soundSettings;

}  // namespace Ombrisel2
