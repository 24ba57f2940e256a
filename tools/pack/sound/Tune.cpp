/*
 * Plays an ABC tune with outside programs: abc2midi turns it into MIDI, and fluidsynth turns that
 * into raw samples. The files in between live in a Workbench, which deletes them when PlayTune
 * returns, so audio and timing are both read into memory before then.
 */
#include "pack/sound/Tune.h"

#include <cstring>

#include "engine/base/Strings.h"
#include "pack/sound/Workbench.h"

namespace Ombrisel2::Pack {

namespace {

constexpr const char* soundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

/// abc2midi succeeds whatever it finds, and prints "Warning in line-char 9-13 : what".
void FailOnComplaint(const std::filesystem::path& file, std::string_view printed) {
    for (const std::string_view complaint : Split(printed, '\n')) {
        if (!complaint.starts_with("Warning") && !complaint.starts_with("Error")) continue;
        const std::vector<std::string_view> words = Words(complaint);
        const int line = words.size() > 3 ? ParseInt(Split(words[3], '-').front()).value_or(1) : 1;
        // Without a colon, find gives npos, and npos + 1 wraps to 0, so the whole complaint
        // becomes the message.
        throw SourceError(file, line, Trim(complaint.substr(complaint.find(':') + 1)));
    }
}

Audio Synthesise(const Workbench& bench, const std::string& midi) {
    const std::string raw = bench.PathOf("tune.raw");
    // An empty settings file keeps the user's own out. Loading only the instruments in use saves seconds.
    bench.Run({"fluidsynth", "-niq",
               "-f",         "/dev/null",
               "-o",         "synth.dynamic-sample-loading=1",
               "-o",         "synth.chorus.active=0",
               "-o",         "synth.reverb.room-size=0.6",
               "-r",         std::to_string(Audio::rate),
               "-T",         "raw",
               "-O",         "float",
               "-F",         raw,
               soundFont,    midi});
    const std::string bytes = ReadSource(raw);
    // The raw file has no header, just interleaved stereo floats. The division drops an incomplete
    // float at the end.
    Audio audio{.channels = 2, .samples = std::vector<float>(bytes.size() / sizeof(float))};
    std::memcpy(audio.samples.data(), bytes.data(), audio.samples.size() * sizeof(float));
    return audio;
}

}  // namespace

Performance PlayTune(const std::filesystem::path& file) {
    if (!std::filesystem::exists(soundFont))
        throw SourceError(soundFont, 1, "the sound font is not installed");
    const Workbench bench(file);
    const std::string midi = bench.PathOf("tune.mid");
    FailOnComplaint(file, bench.Run({"abc2midi", file.string(), "-o", midi}));
    // The exit status does not tell whether there was a tune, so the absence of the output file
    // does.
    if (!std::filesystem::exists(midi)) throw SourceError(file, 1, "holds no tune");

    Performance performance{Synthesise(bench, midi), ReadMidiTiming(ReadSource(midi))};
    // A tune of nothing but rests has a length yet no sound, so the peak is tested as well as the
    // time.
    if (performance.timing.seconds == 0 || performance.audio.Peak() < 1e-4f) {
        throw SourceError(file, 1, "makes no sound");
    }
    return performance;
}

}  // namespace Ombrisel2::Pack
