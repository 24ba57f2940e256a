#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace Ombrisel2::Pack {

enum class Voice { Sine, Soft, Reed, Pluck, Wood, Chime, Bell, Metal, Noise };

/// One line of a recipe: a run of notes on one voice. Times are in seconds.
struct Layer {
    Voice voice = Voice::Sine;
    /// In hertz; for noise, the middle of its band.
    std::vector<double> pitches;
    /// Of each note.
    double length = 0;
    /// When the first note starts, and the time from each start to the next (0 makes a chord).
    double at = 0;
    double every = 0;
    double level = 1;
    /// A note swells for `attack`, then dies away: evenly when `fade` is 1, sooner when it is more.
    double attack = 0.003;
    double fade = 3;
    /// The semitones by which a note glides over its length.
    double slide = 0;
    /// The pitch wavers by `wobble` semitones, `speed` times a second.
    double wobble = 0;
    double speed = 8;
    /// How narrow a noise's band is: 1 is a rush, 10 a whistle.
    double focus = 1;
};

/// A sound effect as it is written in a .sound file.
struct Recipe {
    std::vector<Layer> layers;
    /// Decibels above the loudness that effects share.
    double gain = 0;
    /// The time between echoes; 0 for none.
    double echo = 0;

    /// Throws a SourceError that names the line of `file` at fault.
    static Recipe Parse(const std::filesystem::path& file, std::string_view text);
};

}  // namespace Ombrisel2::Pack
