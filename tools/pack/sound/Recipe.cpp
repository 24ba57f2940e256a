/*
 * Turns the text of a sound recipe into a Recipe, line by line. Recipe::Parse hands the words of
 * each line to a LineParser, which checks the numbers against a Range before they are stored. Two
 * tables map written words to voices and to Layer fields. The first fault ends the parse with a
 * SourceError that carries the current line number.
 */
#include "pack/sound/Recipe.h"

#include <cmath>
#include <map>
#include <span>

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "pack/Command.h"

namespace Ombrisel2::Pack {

namespace {

struct Range {
    double least;
    double most;
};

// The pointer to member lets SetOption write whichever field was named with one statement.
struct Option {
    double Layer::* field;
    Range range;
};

constexpr Range hertzRange{20, 12000};
constexpr Range lengthRange{0.005, 5};
constexpr Range gainRange{-20, 6};
// A written echo cannot be 0. Leaving the line out keeps the default of 0, which means no echo.
constexpr Range echoRange{0.01, 0.5};

const std::map<std::string_view, Voice> voices = {
    {"sine", Voice::Sine},   {"soft", Voice::Soft},   {"reed", Voice::Reed},
    {"pluck", Voice::Pluck}, {"wood", Voice::Wood},   {"chime", Voice::Chime},
    {"bell", Voice::Bell},   {"metal", Voice::Metal}, {"noise", Voice::Noise},
};

const std::map<std::string_view, Option> options = {
    {"at", {&Layer::at, {0, 5}}},           {"every", {&Layer::every, {0, 2}}},
    {"level", {&Layer::level, {0.01, 10}}}, {"attack", {&Layer::attack, {0.001, 5}}},
    {"fade", {&Layer::fade, {0.1, 20}}},    {"slide", {&Layer::slide, {-48, 48}}},
    {"wobble", {&Layer::wobble, {0, 24}}},  {"speed", {&Layer::speed, {0.1, 200}}},
    {"focus", {&Layer::focus, {0.5, 30}}},
};

/// The pitch of a note such as "C5", "F#4" or "Bb3".
std::optional<double> NoteHertz(std::string_view name) {
    // A letter's index here is its semitones above C: C is 0, E is 4, F is 5, A is 9 and B is 11.
    constexpr std::string_view semitones = "C D EF G A B";
    const size_t letter = name.size() < 2 ? semitones.npos : semitones.find(name[0]);
    if (letter == semitones.npos) return std::nullopt;
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const std::optional<int> octave = ParseInt(name.substr(accidental == 0 ? 1 : 2));
    if (!octave) return std::nullopt;
    // Counts semitones from A4, which is 440 Hz. "C5" gives 12 + 0 + 0 - 9 = 3, so about 523.25
    // Hz; "Bb3" gives -12 + 11 - 1 - 9 = -11, so about 233.08 Hz.
    const double fromA4 = (*octave - 4.0) * 12 + static_cast<int>(letter) + accidental - 9;
    return 440 * std::exp2(fromA4 / 12);
}

/// Reads the words of one line, and knows where to say that they are wrong.
struct LineParser {
    const std::filesystem::path& file;
    int line;

    [[noreturn]] void Fail(std::string_view message) const { throw SourceError(file, line, message); }

    double Within(Range range, std::optional<double> value, std::string_view word) const {
        // A word that did not parse comes as an empty optional, and a NaN fails both comparisons,
        // so each of them reaches Fail.
        if (value && *value >= range.least && *value <= range.most) return *value;
        Fail(fmt::format("\"{}\" is not a value from {} to {}", word, range.least, range.most));
    }

    double Number(Range range, std::string_view word) const { return Within(range, ParseFloat(word), word); }

    double Setting(Range range, std::span<const std::string_view> words) const {
        if (words.size() != 2) Fail(fmt::format("{} takes one number", words[0]));
        return Number(range, words[1]);
    }

    double Pitch(std::string_view word) const {
        const std::optional<double> note = NoteHertz(word);
        // A word that is no note, such as "440", is read as plain hertz. Both forms must lie in
        // the same range.
        return note ? Within(hertzRange, note, word) : Number(hertzRange, word);
    }

    void SetOption(Layer& layer, std::string_view word) const {
        const std::vector<std::string_view> sides = Split(word, '=');
        const auto option = options.find(sides[0]);
        // "fade=2" splits into two sides. A word with no '=' or with two of them gives another
        // count and is refused.
        if (sides.size() != 2 || option == options.end()) Fail(fmt::format("unknown option \"{}\"", word));
        layer.*option->second.field = Number(option->second.range, sides[1]);
    }

    // Reads a voice, its pitches, a length and then options in any order, as in "pluck C5,E5 0.4
    // every=0.1".
    Layer ReadLayer(std::span<const std::string_view> words) const {
        const auto voice = voices.find(words[0]);
        if (voice == voices.end()) Fail(fmt::format("unknown voice \"{}\"", words[0]));
        if (words.size() < 3) Fail("a voice needs its pitches and a length");

        Layer layer{.voice = voice->second, .length = Number(lengthRange, words[2])};
        for (const std::string_view pitch : Split(words[1], ',')) layer.pitches.push_back(Pitch(pitch));
        for (const std::string_view word : words.subspan(3)) SetOption(layer, word);
        // Checked once the options have had their chance to change the attack. Equality is refused
        // too, because the synthesiser's Envelope divides by length - attack.
        if (layer.attack >= layer.length) Fail("the attack must be shorter than the note");
        return layer;
    }
};

}  // namespace

Recipe Recipe::Parse(const std::filesystem::path& file, std::string_view text) {
    Recipe recipe;
    LineParser parser{file, 0};
    for (const std::string_view line : Split(text, '\n')) {
        // Counted before blank lines and comments are skipped, so that errors name the line as an
        // editor shows it.
        ++parser.line;
        const std::vector<std::string_view> words = Words(line);
        if (words.empty() || words[0].starts_with('#')) continue;
        if (words[0] == "gain") {
            recipe.gain = parser.Setting(gainRange, words);
        } else if (words[0] == "echo") {
            recipe.echo = parser.Setting(echoRange, words);
        } else {
            recipe.layers.push_back(parser.ReadLayer(words));
        }
    }
    // No single line is to blame for a recipe without layers, so the first one is named.
    if (recipe.layers.empty()) throw SourceError(file, 1, "makes no sound");
    return recipe;
}

}  // namespace Ombrisel2::Pack
