/*
 * Plays music and effects on an audio device that renders into memory and judges them by the
 * samples. Generated tones of known pitch stand for the sounds, so the pitch tells which part of
 * which file is heard, the amplitude gives the volume and a jump between samples reveals a click.
 * Listen renders one frame's worth of sound for each frame, which keeps game time and sound time
 * together. The later fixtures use the same bundles of tones for button sounds, unreadable bundles
 * and the decoding of single files.
 */
#include <numbers>
#include <source_location>

#include "core/bundle/AssetBundleManager.h"
#include "core/input/ButtonActions.h"
#include "core/input/PressFF.h"
#include "core/sound/BGMPlayer.h"
#include "core/sound/SEObject.h"
#include "core/sound/SEPlayer.h"
#include "core/sound/SoundPlay.h"
#include "core/sound/SoundSettings.h"
#include "engine/backend/OpenAlDevice.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "support/ServicesTest.h"

namespace Ombrisel2 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int rate = LoopbackAudioDevice::sampleRate;

/// A stretch of rendered sound.
struct Heard {
    std::vector<float> samples;

    /// Of a sine wave that fills the stretch.
    float Amplitude() const {
        // The mean square of a sine is half its squared amplitude, hence the factor of 2: an
        // amplitude of 0.5 has a mean square of 0.125, and the root of 0.25 is 0.5 again.
        const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
        return static_cast<float>(std::sqrt(2 * energy / samples.size()));
    }
    double Hertz() const {
        // A sine crosses zero upwards once in each period, so 60 rises in 0.3 seconds make 200 Hz.
        // Silence has no rises and gives 0.
        int rises = 0;
        for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
        return static_cast<double>(rises) * rate / samples.size();
    }
    float LargestJump() const {
        float largest = 0;
        for (size_t i = 1; i < samples.size(); ++i)
            largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
        return largest;
    }
};

/// The players over the loopback device. "Song" has an opening at 200 Hz, a loop at 400 and an ending at
/// 1600.
class Sound : public ServicesTest {
protected:
    Sound() : ServicesTest(std::make_shared<LoopbackAudioDevice>()) {
        WriteBundle("bgm", {{"song.ogg", Tones({{200, 0.5}, {400, 1}, {1600, 0.5}})},
                            {"other.ogg", Tones({{800, 1}})}});
        WriteBundle("se", {{"beep.ogg", Tones({{1000, 0.9}})}, {"jingle.ogg", Tones({{3000, 0.5}})}});
        WriteBundle("master", {{"table.txt", ""}});
        // Only id 7 has a file; any other id is an unknown track.
        soundSettings->musicFile = [](int id) {
            return id == 7 ? std::optional<std::string>("Song") : std::nullopt;
        };
        // The points enclose the 400 Hz part of "Song", so during the loop neither the opening nor
        // the ending may be heard. Other tracks get the default points.
        soundSettings->loopPoints = [](const std::string& file) {
            return file == "Song" ? LoopPoints{0.5, 1.5} : LoopPoints{};
        };
        Add<AssetBundleManager>();
        Add<BGMPlayer>();
        Add<SEPlayer>();
        // Lets the added components start before the test's first request.
        Step();
    }

    Heard Listen(double seconds, bool stepping = true) {
        auto& device = static_cast<LoopbackAudioDevice&>(*engine.platform.audio);
        Heard heard;
        // Rounded, because a product such as seconds times frames can fall just below the whole
        // number and would then lose a frame.
        for (long frames = std::lround(seconds * Time::framesPerSecond); frames > 0; --frames) {
            // Without a step the device alone goes on, as when the game's frames stand still but
            // the sound must not.
            if (stepping) Step();
            std::ranges::copy(device.Render(rate / Time::framesPerSecond), std::back_inserter(heard.samples));
        }
        return heard;
    }

    /// The next stretch is that tone, at that share of its full loudness.
    void ExpectTone(double seconds, double hertz, float volume = 1,
                    std::source_location at = std::source_location::current()) {
        const testing::ScopedTrace trace(at.file_name(), static_cast<int>(at.line()), "");
        const Heard heard = Listen(seconds);
        // Whole periods are counted, so the result can be off by about one over the stretch's
        // length. The tolerance is a little wider: 5 Hz for 0.3 seconds.
        EXPECT_NEAR(heard.Hertz(), hertz, 1.5 / seconds);
        EXPECT_NEAR(heard.Amplitude() / toneAmplitude, volume, 0.06);
    }

    // Each playing effect is a component on the player's own node; the one subtracted is the
    // player itself.
    static size_t SoundObjects() { return SEPlayer::instance()->node()->Components().size() - 1; }
};

TEST_F(Sound, MusicLoopsBetweenItsPointsWithoutAClick) {
    BGMPlayer::Play(7);
    Listen(0.1);
    ExpectTone(0.3, 200);
    Listen(0.2);
    BGMPlayer::Play("Song");  // which is playing, so it does not begin again
    // By now 0.6 seconds have played, which is past the opening. The three seconds go round the
    // one second loop three times, so each seam lies inside the stretch.
    const Heard loops = Listen(3);
    EXPECT_NEAR(loops.Hertz(), 400, 0.5);
    // The steepest step of a clean sine is its amplitude times 2 pi times 400 / rate. Twice that
    // is allowed, and a click at a seam would go beyond it.
    EXPECT_LT(loops.LargestJump(), 2 * toneAmplitude * 2 * std::numbers::pi * 400 / rate);
    // After 3.6 seconds the track is 3.1 past the loop's start, which is three rounds and 0.1
    // more, so it stands near 0.6. The tolerance covers a frame's lag.
    EXPECT_NEAR(BGMPlayer::instance()->node()->GetComponent<AudioSource>()->Position(), 0.58, 0.02);

    // No frame runs while the window is minimised.
    const Heard unattended = Listen(2, /*stepping=*/false);
    EXPECT_NEAR(unattended.Hertz(), 400, 1);
    EXPECT_NEAR(unattended.Amplitude(), toneAmplitude, 0.02);
}

TEST_F(Sound, TheNextTrackFollowsASecondsFadeInRealTime) {
    soundSettings->bgmVolume = [] { return 0.8f; };
    // Triple speed must not shorten the fade, which is measured in real time.
    Time::SetScale(3);
    BGMPlayer::Play("Song");
    Listen(1);
    // The old track falls evenly to silence in a second, so the five stretches of 0.2 seconds are
    // compared with about the middle of each fifth, times the player's volume of 0.8.
    BGMPlayer::Play("Other");
    // The old track keeps its own loop points while it fades.
    for (const float level : {0.9f, 0.7f, 0.5f, 0.3f, 0.14f}) ExpectTone(0.2, 400, 0.8f * level);
    Listen(0.1);
    // The next track does not fade in: it is at its full share right after the old one has gone.
    ExpectTone(1.5, 800, 0.8f);
    EXPECT_THAT(errors.lines, IsEmpty());
}

TEST_F(Sound, TheLastRequestWins) {
    BGMPlayer::Play("Song");
    Listen(0.1);
    BGMPlayer::Stop(2);
    // The name is cleared as soon as the stop is asked for, although the track still fades.
    EXPECT_EQ(BGMPlayer::playFileName(), "");
    BGMPlayer::Play("Other");
    // The two seconds of the earlier stop would not be over yet, so the new request must have
    // replaced that fade by its own.
    Listen(1.2);
    ExpectTone(2, 800);

    BGMPlayer::Play("Song");
    Listen(0.5);
    // "Song" is still waiting for the fade of "Other" here. The stop has to cancel it as well, or
    // it would begin in the silence measured below.
    BGMPlayer::Stop(0.25f);
    Listen(0.4);
    EXPECT_LT(Listen(2).Amplitude(), 0.001);
}

TEST_F(Sound, APackagedTrackComesBeforeTheBundlesAndAMissingOneChangesNothing) {
    // This file shares its name with a track in the bundle but sounds at 600 Hz, so the pitch
    // shows which of the two was taken.
    Pack::WriteOutput(resources / "Sound/BGM/Song.ogg", Tones({{600, 0.5}}));
    BGMPlayer::PlayResource("Song");
    Listen(0.1);
    BGMPlayer::Play(8);
    BGMPlayer::Play("Nothing");
    // Neither failed request may interrupt the track. It is half a second long and heard for two,
    // so it also has to repeat.
    ExpectTone(2, 600);
    EXPECT_THAT(errors.lines, ElementsAre("Not found bgmMaster 8", "Not found assetbundle data nothing"));
}

TEST_F(Sound, EffectsTripleTheirPitchUnderFastForward) {
    soundSettings->seVolume = [] { return 0.5f; };
    int ended = 0;
    SEPlayer::Play("Beep", [&] { ++ended; });
    // The tone lasts 0.9 seconds. The callback comes a little after its end: not yet at 1.05
    // seconds, but by 1.15.
    ExpectTone(0.9, 1000, 0.5f);
    Listen(0.15);
    EXPECT_EQ(ended, 0);
    Listen(0.1);
    EXPECT_EQ(ended, 1);

    Add<PressFF>();
    PressFF::SetPause(false);
    Input::Post({InputEvent::Type::PointerDown});
    // Half a second of holding is enough to start fast forward before the effect begins.
    Listen(0.5);
    SEPlayer::Play("Beep", [&] { ++ended; });
    // At triple speed the 0.9 second tone is over in 0.3 seconds and sounds at 3000 Hz.
    ExpectTone(0.3, 3000, 0.5f);
    EXPECT_LT(Listen(0.1).Amplitude(), 0.02);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(SoundObjects(), 0u);
}

TEST_F(Sound, AnEffectCannotBeginTwiceAtOnce) {
    EXPECT_TRUE(SEPlayer::Play("Beep"));
    EXPECT_FALSE(SEPlayer::Play("Beep"));
    EXPECT_TRUE(log.Contains("SE阻止 Beep"));
    // The block is for each sound separately, so another one may begin in the same frame.
    EXPECT_TRUE(SEPlayer::Play("Jingle"));
    Step(2);
    EXPECT_FALSE(SEPlayer::Play("Beep"));
    // Five frames after its start the same sound may begin again, although the first is still
    // playing; only starts close together are refused.
    Step(3);
    EXPECT_TRUE(SEPlayer::Play("Beep"));
}

TEST_F(Sound, AJingleTakesTheMusicsPlaceAndGivesItBack) {
    BGMPlayer::Play("Other");
    Listen(0.1);
    bool ended = false;
    SEPlayer::PlayJingle("Jingle", [&] { ended = true; });
    // The music needs a moment to give way, so the jingle's half second is heard only in part of
    // this time, and the stretch that follows lies wholly inside it.
    Listen(0.25);
    ExpectTone(0.4, 3000);
    Listen(0.35);
    EXPECT_FALSE(ended);
    Listen(0.2);
    EXPECT_TRUE(ended);
    ExpectTone(0.2, 800);

    // A component whose sound is a jingle takes the same way: the music falls silent for it and
    // comes back.
    Add<SoundPlay>()->seName = "Jingle";
    Listen(0.05);
    ExpectTone(0.4, 3000);
    Listen(0.4);
    ExpectTone(0.2, 800);
}

TEST_F(Sound, AMissingSoundLeavesNothingBehindAndTheMusicOn) {
    BGMPlayer::Play("Other");
    Listen(0.1);
    // A sound that cannot play gives false and must not call its callback, neither now nor later.
    EXPECT_FALSE(SEPlayer::Play("Gone", [] { ADD_FAILURE(); }));
    SEPlayer::PlayJingle("Lost");
    Add<SoundPlay>()->seName = "JingleAbsent";
    Listen(0.5);
    ExpectTone(0.2, 800);
    EXPECT_EQ(SoundObjects(), 0u);
    // One error for each of the three missing sounds.
    EXPECT_EQ(errors.lines.size(), 3u);
}

TEST_F(Sound, AMissingOrDamagedSoundIsNamedOnceOnStandardError) {
    // A page of sound lost from the middle of a file whose first and last pages are whole.
    std::string torn = Tones({{1000, 8}});
    // Each Ogg page begins with "OggS", so cutting from one mark to the next removes exactly one
    // page. The search starts a third of the way in, clear of the headers.
    const size_t middle = torn.find("OggS", torn.size() / 3);
    torn.erase(middle, torn.find("OggS", middle + 1) - middle);
    Pack::WriteOutput(resources / "Sound/SE/Torn.ogg", torn);
    Pack::WriteOutput(resources / "Sound/SE/Noise.ogg", std::string(500, 'x'));
    Pack::WriteOutput(resources / "Sound/BGM/Empty.ogg", "");
    testing::internal::CaptureStderr();
    // The second round repeats the failures, which must add no further lines.
    for (int time = 0; time < 2; ++time) {
        SEPlayer::Play("Gone");
        SEPlayer::Play("Noise");
        SEPlayer::Play("Torn");
        // In the second round another track is requested first, so the empty one is not simply the
        // same request again.
        BGMPlayer::PlayResource(time == 0 ? "Empty" : "Other");
        BGMPlayer::PlayResource("Empty");
        Listen(2.5);
    }
    const std::string output = testing::internal::GetCapturedStderr();
    // The output ends with a line break, so splitting it leaves an empty last entry, which the
    // expected list contains too.
    const std::vector<std::string_view> told = Split(output, '\n');
    // A damaged file is named by its resource path, as a picture is, and counted once as an error.
    const std::string damaged[] = {"the sound Sound/SE/Noise.ogg cannot be decoded; it is not played",
                                   "the sound Sound/SE/Torn.ogg cannot be decoded; it is not played",
                                   "the music Sound/BGM/Empty.ogg cannot be decoded; it is not played"};
    EXPECT_THAT(told, testing::UnorderedElementsAre(
                          HasSubstr(": the sound Gone is in no sound bundle; it is not played"),
                          HasSubstr(": " + damaged[0]), HasSubstr(": " + damaged[1]),
                          HasSubstr(": " + damaged[2]), ""));
    for (const std::string& line : damaged) EXPECT_EQ(std::ranges::count(errors.lines, line), 1) << line;
}

TEST_F(Sound, ASourceSeeksAndPlaysOnWhileMuted) {
    auto* source = Add<AudioSource>();
    source->Play(*AssetBundleManager::LoadAudioClip("Song"));
    // From 1.2 the muted 0.4 seconds lead to 1.6, inside the ending. The tone is heard up to 1.9,
    // and 0.15 more pass the file's end at 2.0. Had the muted source stood still, 400 Hz would be
    // heard.
    source->SetPosition(1.2);
    source->SetMute(true);
    EXPECT_LT(Listen(0.4).Amplitude(), 0.001);
    source->SetMute(false);
    ExpectTone(0.3, 1600);
    Listen(0.15);
    EXPECT_FALSE(source->IsPlaying());
}

/// Buttons of each kind, with the sounds that they may play.
class ButtonSounds : public ServicesTest {
protected:
    ButtonSounds() {
        WriteBundle("bgm", {});
        WriteBundle("se", {{"other03 - mono.ogg", Tones({{500, 0.2}})},
                           {"se02.ogg", Tones({{600, 0.2}})},
                           {"se03.ogg", Tones({{700, 0.2}})}});
        WriteBundle("master", {{"table.txt", ""}});
        Add<AssetBundleManager>();
        Add<SEPlayer>();
        Step();
    }

    // Lists the files of the effects that exist at this moment; a finished effect has to remove
    // itself to leave the list.
    static std::vector<std::string> Playing() {
        std::vector<std::string> files;
        for (const SEObject* sound : SEPlayer::instance()->node()->GetComponents<SEObject>())
            files.push_back(sound->playFile());
        return files;
    }
};

TEST_F(ButtonSounds, EveryKindPulsesButOnlyADecisionOrACancelIsHeard) {
    using enum ButtonActions::Action;
    const std::vector<std::pair<ButtonActions::Action, std::vector<std::string>>> cases{
        {Decide, {"Other03 - Mono"}}, {Select, {}}, {Cancel, {"SE02"}}, {NoSound, {}}};
    for (const auto& [kind, heard] : cases) {
        auto* button = Add<ButtonActions>();
        button->actionType = kind;
        Step();
        button->OnPress(true);
        // Checked before any step, so the sound has to start within OnPress itself.
        EXPECT_EQ(Playing(), heard) << ToInt(kind);
        // The scale is above 1 after 15 frames and back after 45. The last 30 let the sound end,
        // so that the next kind starts with an empty list.
        Step(15);
        EXPECT_GT(button->node()->scale.x, 1.01f) << ToInt(kind);
        Step(30);
        EXPECT_NEAR(button->node()->scale.x, 1, 1e-4) << ToInt(kind);
        Step(30);
        EXPECT_THAT(Playing(), IsEmpty());
    }
}

using SoundBundles = ServicesTest;

TEST_F(SoundBundles, ASoundBundleThatCannotBeOpenedIsNamedOnceAndEachSoundOnceAsItIsWanted) {
    WriteBundle("bgm", {{"song.ogg", Tones({{200, 0.5}})}});
    WriteBundle("master", {{"table.txt", ""}});
    // Plain text in place of a bundle: opening it fails, while the other two bundles stay usable.
    Pack::WriteOutput(bundles / "se", "no bundle");
    testing::internal::CaptureStderr();
    Add<AssetBundleManager>();
    Add<SEPlayer>();
    Step();
    // Three requests in different frames, but the sound is named just once. Ten frames between
    // them keep the block on quick repeats out of the way.
    for (int time = 0; time < 3; ++time) {
        SEPlayer::Play("Beep");
        Step(10);
    }
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_THAT(
        Split(output, '\n'),
        ElementsAre(HasSubstr(": the sound bundle Qelvarat/Android/se is damaged; its sounds are not played"),
                    HasSubstr(": the sound Beep is in no sound bundle; it is not played"), ""));
}

using Clips = ServicesTest;

TEST_F(Clips, TheLengthIsExactAndADamagedFileIsRefused) {
    const std::string ogg = Tones({{440, 1.25}});
    // Writes the bytes over the same file each time and decodes it afresh, so the cases do not
    // affect one another.
    const auto clipOf = [&](std::string_view bytes) {
        Pack::WriteOutput(scratch.path / "clip.ogg", bytes);
        return AudioClip::FromFile(scratch.path / "clip.ogg");
    };
    EXPECT_EQ(clipOf(ogg).value().length, 1.25);
    std::string changed = ogg;
    // Flips a single bit in the middle. The size stays the same, so only a check of the contents
    // can notice it.
    changed[ogg.size() / 2] = static_cast<char>(changed[ogg.size() / 2] ^ 0x10);
    for (const std::string& bytes :
         {std::string(), std::string(500, 'x'), ogg.substr(0, 30), ogg.substr(0, ogg.size() - 1), changed}) {
        // From an empty file to one that lacks only its last byte, each must give no clip and not
        // a shortened one.
        EXPECT_FALSE(clipOf(bytes)) << bytes.size();
    }
}

TEST_F(Clips, TheSoundCardPrintsNothingWhetherOrNotItOpens) {
    Pack::WriteOutput(scratch.path / "clip.ogg", Tones({{0, 0.1}}));
    testing::internal::CaptureStderr();
    // The device is a temporary that ends with this statement, so opening, playing and closing all
    // fall within the capture. The clip is a tone of 0 Hz and stays silent.
    OpenAlDevice().Play({*AudioClip::FromFile(scratch.path / "clip.ogg")});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace Ombrisel2
