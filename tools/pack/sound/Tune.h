#pragma once

#include <filesystem>

#include "pack/sound/Audio.h"
#include "pack/sound/Midi.h"

namespace Ombrisel2::Pack {

/// A tune as the band played it. The audio rings on after the last bar.
struct Performance {
    Audio audio;
    MidiTiming timing;
};

/// Plays an ABC file. Whatever abc2midi warns of, such as a short bar or a short voice, is an error.
Performance PlayTune(const std::filesystem::path& file);

}  // namespace Ombrisel2::Pack
