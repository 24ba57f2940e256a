#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace Ombrisel2 {

/// What a voice, on the game's thread, shares with the mixer that plays it.
struct VoiceOrder {
    explicit VoiceOrder(const AudioDevice::Playback& playback) : playback(playback), tone(playback.tone) {}

    /// The voice that steers an order, and stops it when it is destroyed.
    static std::unique_ptr<Voice> VoiceOf(std::shared_ptr<VoiceOrder> order);

    const AudioDevice::Playback playback;
    alignas(sizeof(Voice::Tone)) std::atomic<Voice::Tone> tone;
    std::atomic<bool> stopped = false;
};

/// Streams sounds into the current OpenAL context, which must outlive it. One thread uses it.
class OpenAlMixer {
public:
    OpenAlMixer();
    ~OpenAlMixer();

    void Add(std::shared_ptr<VoiceOrder> order);
    /// Passes on what the voices ask, tops up every queue, and drops the sounds that are over. Called at
    /// least ten times a second, it leaves no gaps.
    void Feed();
    bool IsIdle() const { return channels.empty(); }

private:
    class Channel;

    std::vector<std::unique_ptr<Channel>> channels;
};

}  // namespace Ombrisel2
