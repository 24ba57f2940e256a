#pragma once

#include <filesystem>

#include "pack/sound/Audio.h"

namespace Ombrisel2::Pack {

/// Writes Ogg Vorbis of exactly the audio's length. The same audio always gives the same bytes.
void WriteOgg(const std::filesystem::path& file, const Audio& audio);

/// The playing time of an Ogg Vorbis file.
double OggSeconds(const std::filesystem::path& file);

}  // namespace Ombrisel2::Pack
