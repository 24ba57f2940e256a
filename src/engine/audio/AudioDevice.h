#pragma once

#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"

namespace Ombrisel2 {

/// The stretch of a clip that repeats, in seconds.
struct LoopPoints {
    double start = 0;
    double end = 0;
};

/// A sound that is being heard, until it ends or this is destroyed.
class Voice {
public:
    struct Tone {
        float gain = 1;
        float pitch = 1;
    };

    virtual ~Voice() = default;
    virtual void SetTone(Tone tone) = 0;
};

/// Where sound comes out. Nothing is ever read back from it, so the game runs the same on every device.
class AudioDevice {
public:
    struct Playback {
        AudioClip clip;
        /// Seconds into the clip.
        double from = 0;
        std::optional<LoopPoints> loop;
        Voice::Tone tone;
    };

    virtual ~AudioDevice() = default;
    /// Null when nothing will be heard.
    virtual std::unique_ptr<Voice> Play(const Playback& playback) = 0;
};

/// The device of a game that nobody listens to.
class SilentAudioDevice final : public AudioDevice {
public:
    std::unique_ptr<Voice> Play(const Playback&) override { return nullptr; }
};

}  // namespace Ombrisel2
