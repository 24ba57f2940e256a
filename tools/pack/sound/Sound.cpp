/*
 * Makes the game's music, effects and jingles from their sources, and checks the table that loops
 * the music. Each maker renders audio, brings it to the loudness of its kind and writes an Ogg
 * file. Failures leave as exceptions, so a later step runs only if the earlier ones succeeded.
 */
#include "pack/sound/Sound.h"

#include "engine/base/Strings.h"
#include "pack/content/Table.h"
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
    // The recipe's gain shifts the shared target: a gain of -6 aims at -24 decibels.
    audio.Normalise(effectDecibels + recipe.gain, effectWindowSeconds);
    return audio;
}

Audio MakeJingle(const std::filesystem::path& file) {
    Audio audio = PlayTune(file).audio;
    audio.Normalise(jingleDecibels, jingleWindowSeconds);
    return audio;
}

void CheckLoop(const TableRow& row, const std::filesystem::path& tracks) {
    const std::filesystem::path track = tracks / (row.String("file") + ".ogg");
    if (!std::filesystem::exists(track))
        row.place.Fail(fmt::format("no tune is named {}", row.String("file")));

    // Rounded up, so that the stream comes round by itself and the player never has to seek.
    const double end = std::ceil(OggSeconds(track) * 1000 - 1e-6) / 1000;
    // The end is in whole milliseconds: 12.3452 s becomes 12.346, while the 1e-6 keeps an exact
    // 12.345 from being pushed up by rounding error. A loopStart that does not parse is an empty
    // optional, which differs from 0 and so fails. The tolerance of 1e-4 allows for float
    // rounding, yet still tells neighbouring milliseconds apart.
    if (ParseFloat(row.String("loopStart")) != 0.0f ||
        std::abs(ParseFloat(row.String("loopEnd")).value_or(0) - end) > 1e-4) {
        row.place.Fail(fmt::format("this tune loops from 0 to {:.3f}", end));
    }
}

}  // namespace

void PackMusic(const Arguments& arguments) {
    auto [audio, timing] = PlayTune(arguments[0]);
    if (!timing.oneTempo) throw SourceError(arguments[0], 1, "a looping tune must keep one tempo");
    // Folding comes first, so that the loudness is measured on the loop as it will be written.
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

void CheckLoops(const Arguments& arguments) {
    const std::span<const Schema> schemas = MasterSchemas();
    References references;
    Table table(*std::ranges::find(schemas, "bgmmaster", &Schema::name), references);
    table.Read(arguments[0]);
    for (const TableRow& row : table.Rows()) CheckLoop(row, arguments[1]);
    // Written last, so the stamp appears only when no row has thrown.
    WriteOutput(arguments[2], "");
}

}  // namespace Ombrisel2::Pack
