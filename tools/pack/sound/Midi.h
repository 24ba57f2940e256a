#pragma once

#include <string_view>

namespace Ombrisel2::Pack {

/// How long a MIDI file lasts.
struct MidiTiming {
    /// Of its longest track, closing rests included, to the nearest sixteenth note.
    double seconds = 0;
    /// When the tempo changes, `seconds` is not to be trusted.
    bool oneTempo = true;
};

/// Reads a file as abc2midi writes it: every event with its own status byte. Throws if it is cut short.
MidiTiming ReadMidiTiming(std::string_view bytes);

}  // namespace Ombrisel2::Pack
