#pragma once

#include <memory>
#include <optional>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace Ombrisel2 {

/// Plays one clip at a time. Its position moves with the logic's steps, in real time, and not with the sound
/// card: a sound takes the same frames with any device or none.
class AudioSource : public Component {
public:
    /// From the beginning, in place of whatever it was playing.
    void Play(AudioClip clip);
    /// The same, for ever. Points that mark no stretch of the clip stand for the whole of it.
    void PlayLooping(AudioClip clip, LoopPoints points = {});
    void Stop();
    bool IsPlaying() const { return playing; }
    /// Whether it was ever given a clip.
    bool HasClip() const { return clip.has_value(); }

    /// Seconds into the clip.
    double Position() const { return position; }
    void SetPosition(double seconds);
    float Volume() const { return volume; }
    /// From 0 to 1.
    void SetVolume(float newVolume);
    /// A factor of the speed.
    void SetPitch(float newPitch);
    /// A muted source plays on, unheard.
    void SetMute(bool newMute);

    void Animate() override;

private:
    void Begin(AudioClip newClip, std::optional<LoopPoints> newLoop);
    void StartVoice();
    void RetuneVoice();
    Voice::Tone Tone() const { return {mute ? 0 : volume, pitch}; }

    std::optional<AudioClip> clip;
    std::optional<LoopPoints> loop;
    std::unique_ptr<Voice> voice;
    double position = 0;
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    bool playing = false;
};

}  // namespace Ombrisel2
