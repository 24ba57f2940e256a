/*
 * Checks the tools that make sound effects from recipes and music from ABC tunes, and the table of
 * loops that goes with the music. Sources and results live in a workbench, and packed Ogg files
 * are decoded again, so that length, loudness and the seam of a loop are measured on what would be
 * played. A faulty source must throw a SourceError.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "pack/sound/Ogg.h"
#include "pack/sound/Sound.h"
#include "pack/sound/Synthesiser.h"
#include "pack/sound/Workbench.h"

namespace Ombrisel2::Pack {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view tuneHeader = "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";

class SoundPackTest : public testing::Test {
protected:
    std::string Write(std::string_view name, std::string_view text) {
        WriteOutput(bench.PathOf(name), text);
        return bench.PathOf(name);
    }

    std::string PackTune(std::string_view body) {
        PackMusic({Write("Tune.abc", fmt::format("{}{}", tuneHeader, body)), bench.PathOf("Tune.ogg")});
        return bench.PathOf("Tune.ogg");
    }

    Audio Decode(const std::string& ogg, int channels) {
        // This needs the oggdec program. It writes bare 16-bit samples without a header, so the
        // caller has to say how many channels are interleaved in them.
        bench.Run({"oggdec", "--quiet", "--raw", "--output", bench.PathOf("decoded"), ogg});
        const std::string bytes = ReadSource(bench.PathOf("decoded"));
        std::vector<int16_t> words(bytes.size() / 2);
        std::memcpy(words.data(), bytes.data(), bytes.size());
        Audio audio{.channels = channels};
        // Dividing by 32768 brings the range of int16_t to -1 up to just under 1.
        for (const int16_t word : words) audio.samples.push_back(word / 32768.0f);
        return audio;
    }

    Workbench bench{"test"};
};

TEST_F(SoundPackTest, ABadRecipeNamesItsLine) {
    for (const char* bad :
         {"kazoo A4 1", "sine A4", "sine H4 1", "sine A4, 1", "sine C99 1", "sine A4 600", "sine A4 nan",
          "sine A4 1 loud=2", "sine A4 1 at", "sine A4 0.1 attack=0.2", "echo"}) {
        EXPECT_THAT([&] { Recipe::Parse("Tap.sound", fmt::format("# A tap.\n\nwood F#4 0.1\n{}\n", bad)); },
                    ThrowsMessage<SourceError>(HasSubstr("Tap.sound:4:")))
            << bad;
    }
    // A recipe that sets the gain but has no sound is refused.
    EXPECT_THROW(Recipe::Parse("Tap.sound", "gain -3\n"), SourceError);
}

TEST_F(SoundPackTest, ANoteSoundsAtItsPitchAndTime) {
    const std::vector<float> samples = Synthesise(Recipe::Parse("", "sine Bb3 1 at=0.5")).samples;
    // Half a second of silence comes before the one second of the note.
    ASSERT_EQ(samples.size(), Audio::FramesIn(1.5));
    int cycles = 0;
    // Counts each step from below zero to zero or above, which happens once a cycle. The silence
    // in front has no negative samples and adds nothing. Bb3 is about 233 Hz, hence 233 in one
    // second.
    for (size_t index = 1; index < samples.size(); ++index)
        cycles += samples[index - 1] < 0 && samples[index] >= 0;
    EXPECT_NEAR(cycles, 233, 1);
}

TEST_F(SoundPackTest, EffectsShareOneLoudnessAndRepeatTheirBytes) {
    const auto pack = [&](std::string_view recipe) {
        PackSound({Write("A b.sound", recipe), bench.PathOf("A b.ogg")});
        return bench.PathOf("A b.ogg");
    };
    const double faint = Decode(pack("sine A4 0.5 level=0.02"), 1).Loudness(0.1);
    // Packing evens out the levels of 0.02 and 9, so the gain of -6 is the difference that
    // remains.
    EXPECT_NEAR(Decode(pack("noise 900 0.5 level=9\ngain -6"), 1).Loudness(0.1), faint - 6, 1);

    // Read before the next pack, which writes to the same path.
    const std::string first = ReadSource(pack("noise 900 0.5"));
    EXPECT_EQ(ReadSource(pack("noise 900 0.5")), first);
}

TEST_F(SoundPackTest, ATrackLastsItsBarsAndRingsOnOverItsSeam) {
    // It opens with a rest, so all that is heard there has come round from the end.
    const Audio track = Decode(PackTune("%%MIDI program 73\nz2 C2 | C4 |\n"), 2);
    // Two bars of two seconds each: the ringing of the last note must not make the track longer.
    ASSERT_EQ(track.Frames(), Audio::FramesIn(4));

    // A frame holds one sample for each of the two channels, so this covers 10 ms.
    const size_t stretch = 2 * Audio::FramesIn(0.01);
    const Audio opening{2, {track.samples.begin(), track.samples.begin() + stretch}};
    const Audio ending{2, {track.samples.end() - stretch, track.samples.end()}};
    EXPECT_NEAR(opening.Loudness(0.01), ending.Loudness(0.01), 3);
    // These two samples of the first channel become neighbours when the track repeats, and a large
    // step between them would be heard as a click.
    EXPECT_NEAR(opening.samples[0], ending.samples[stretch - 2], ending.Peak() / 3);
}

TEST_F(SoundPackTest, ATuneThatCannotLoopIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"C4 | C4 |\nC3 | C4 |\n", "Tune.abc:8:"},
        {"V:1\nC4 | C4 |\nV:2\nE4 |\n", "quarter notes long"},
        {"C4 |\nQ:1/4=60\nC4 |\n", "one tempo"},
        {"z4 |\n", "no sound"},
    };
    for (const auto& [body, message] : cases) {
        EXPECT_THAT([&] { PackTune(body); }, ThrowsMessage<SourceError>(HasSubstr(message))) << body;
    }
}

TEST_F(SoundPackTest, TheMusicTableMustMatchItsTracks) {
    // The track is one frame longer than a second, so a loopEnd of 1 falls short of it, while
    // 1.001 is accepted.
    WriteOgg(bench.PathOf("Tune.ogg"), Audio{1, std::vector<float>(Audio::rate + 1)});
    const auto check = [&](std::string_view cells) {
        const std::string text = fmt::format("id | name | loopStart | loopEnd | file\n0 | A | {}\n", cells);
        CheckLoops({Write("table.txt", text), bench.PathOf(""), bench.PathOf("stamp")});
    };
    EXPECT_NO_THROW(check("0 | 1.001 | Tune"));
    for (const char* bad : {"0 | 1 | Tune", "0.5 | 1.001 | Tune", "0 | 1.001 | Other"}) {
        EXPECT_THAT([&] { check(bad); }, ThrowsMessage<SourceError>(HasSubstr("table.txt:2:"))) << bad;
    }
}

}  // namespace
}  // namespace Ombrisel2::Pack
