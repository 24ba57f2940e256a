#include "pack/sound/Midi.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace Ombrisel2::Pack {

namespace {

constexpr unsigned metaEvent = 0xFF;
constexpr unsigned tempoChange = 0x51;
constexpr unsigned programChange = 0xC0;
constexpr unsigned channelPressure = 0xD0;
constexpr unsigned defaultMicrosecondsPerQuarter = 500'000;

/// Takes MIDI's big-endian numbers off the front of some bytes.
struct Reader {
    std::string_view rest;

    Reader Take(size_t count) {
        if (count > rest.size()) throw std::runtime_error("a MIDI file is cut short");
        const Reader taken{rest.substr(0, count)};
        rest.remove_prefix(count);
        return taken;
    }

    unsigned Number(size_t size) {
        unsigned value = 0;
        for (const char byte : Take(size).rest) value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    }

    unsigned VariableNumber() {
        for (unsigned value = 0;;) {
            const unsigned byte = Number(1);
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
    }

    Reader Chunk() {
        Take(4);  // its name
        return Take(Number(4));
    }
};

/// The track's length in ticks; adds the tempos that it sets.
unsigned ReadTrack(Reader track, std::set<unsigned>& tempos) {
    unsigned ticks = 0;
    while (!track.rest.empty()) {
        ticks += track.VariableNumber();
        const unsigned status = track.Number(1);
        if (status == metaEvent) {
            const unsigned type = track.Number(1);
            Reader data = track.Take(track.VariableNumber());
            if (type == tempoChange) tempos.insert(data.Number(3));
        } else {
            const unsigned kind = status & 0xF0;
            track.Take(kind == programChange || kind == channelPressure ? 1 : 2);
        }
    }
    return ticks;
}

}  // namespace

MidiTiming ReadMidiTiming(std::string_view bytes) {
    Reader file{bytes};
    Reader header = file.Chunk();
    header.Take(4);  // the format and the count of tracks
    const unsigned ticksPerQuarter = header.Number(2);

    std::set<unsigned> tempos;
    unsigned ticks = 0;
    while (!file.rest.empty()) ticks = std::max(ticks, ReadTrack(file.Chunk(), tempos));

    // abc2midi pads each track by a few ticks, which would make a loop limp.
    const double quarters = std::round(4.0 * ticks / ticksPerQuarter) / 4;
    const unsigned microseconds = tempos.empty() ? defaultMicrosecondsPerQuarter : *tempos.begin();
    return {.seconds = quarters * microseconds / 1e6, .oneTempo = tempos.size() <= 1};
}

}  // namespace Ombrisel2::Pack
