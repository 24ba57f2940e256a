#include "pack/sound/Sound.h"

#include "pack/sound/Ogg.h"
#include "pack/sound/Synthesiser.h"
#include "pack/sound/Tune.h"

namespace Ombrisel2::Pack {

namespace {

// Music is measured over its whole length and the rest at their loudest, so effects stand a little above it.
constexpr double musicDecibels = -22;
constexpr double effectDecibels = -18;
constexpr double effectWindowSeconds = 0.1;
constexpr double jingleDecibels = -18;
constexpr double jingleWindowSeconds = 0.4;

Audio MakeEffect(const std::filesystem::path& file) {
    const Recipe recipe = Recipe::Parse(file, ReadSource(file));
    Audio audio = Synthesise(recipe);
    audio.Normalise(effectDecibels + recipe.gain, effectWindowSeconds);
    return audio;
}

Audio MakeJingle(const std::filesystem::path& file) {
    Audio audio = PlayTune(file).audio;
    audio.Normalise(jingleDecibels, jingleWindowSeconds);
    return audio;
}

}  // namespace

void PackMusic(const Arguments& arguments) {
    auto [audio, timing] = PlayTune(arguments[0]);
    if (!timing.oneTempo) throw SourceError(arguments[0], 1, "a looping tune must keep one tempo");
    audio.FoldIntoLoop(timing.seconds);
    audio.Normalise(musicDecibels, timing.seconds);
    WriteOgg(arguments[1], audio);
}

void PackSound(const Arguments& arguments) {
    const std::filesystem::path source = arguments[0];
    Audio audio = source.extension() == ".abc" ? MakeJingle(source) : MakeEffect(source);
    audio.TrimTail();
    WriteOgg(arguments[1], audio);
}

}  // namespace Ombrisel2::Pack
