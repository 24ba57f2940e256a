/*
 * Writes sound as Ogg Vorbis by running oggenc on raw samples, and reads a file's length through
 * vorbisfile. WriteOgg keeps its intermediate files in a Workbench and copies the encoded one to
 * its destination last.
 */
#include "pack/sound/Ogg.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "pack/sound/Workbench.h"

namespace Ombrisel2::Pack {

namespace {

std::string LittleEndian16(const Audio& audio) {
    std::string bytes;
    for (const float sample : audio.samples) {
        // Full scale 1 becomes 32767; samples must lie within it, as only the low 16 bits are
        // kept.
        const long value = std::lround(sample * INT16_MAX);
        bytes.push_back(static_cast<char>(value));
        bytes.push_back(static_cast<char>(value >> 8));
    }
    return bytes;
}

}  // namespace

void WriteOgg(const std::filesystem::path& file, const Audio& audio) {
    const Workbench bench(file);
    const std::string raw = bench.PathOf("audio.raw");
    const std::string encoded = bench.PathOf("audio.ogg");
    WriteOutput(raw, LittleEndian16(audio));
    // Raw samples have no header, so rate and channels are passed along. The fixed serial replaces
    // oggenc's random one, which would change the output on each run.
    bench.Run({"oggenc", "--quiet", "--serial=1", "--quality=4", "--raw",
               fmt::format("--raw-rate={}", Audio::rate), fmt::format("--raw-chan={}", audio.channels),
               "--output=" + encoded, raw});
    WriteOutput(file, ReadSource(encoded));
}

double OggSeconds(const std::filesystem::path& file) {
    OggVorbis_File ogg;
    if (ov_fopen(file.c_str(), &ogg) != 0) throw SourceError(file, 1, "is not Ogg Vorbis");
    // -1 asks for the whole file, not one logical stream.
    const double seconds = ov_time_total(&ogg, -1);
    ov_clear(&ogg);
    return seconds;
}

}  // namespace Ombrisel2::Pack
