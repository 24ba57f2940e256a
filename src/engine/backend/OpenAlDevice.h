#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/backend/OpenAlMixer.h"

namespace Ombrisel2 {

/// The sound card. A thread of its own opens it at the first sound and feeds it, so no frame waits for the
/// card, and music plays on through a long frame or a minimised window. With no card it is quietly silent.
class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice();

    std::unique_ptr<Voice> Play(const Playback& playback) override;

private:
    using Orders = std::vector<std::shared_ptr<VoiceOrder>>;

    void Run(const std::stop_token& stop);
    /// Waits for new orders: without end when `idle`, and otherwise until the mixer is due.
    Orders AwaitOrders(const std::stop_token& stop, bool idle);

    std::mutex mutex;
    std::condition_variable_any ordered;
    Orders orders;
    std::jthread feeder;  // last, so that it is joined before the rest goes
};

/// Renders into memory what the sound card would play, for tests.
class LoopbackAudioDevice final : public AudioDevice {
public:
    static constexpr int sampleRate = 44100;

    LoopbackAudioDevice();
    ~LoopbackAudioDevice() override;

    std::unique_ptr<Voice> Play(const Playback& playback) override;
    /// The left channel of the next frames, which are a tenth of a second at most.
    std::vector<float> Render(int frames);

private:
    struct Output;

    std::unique_ptr<Output> output;
};

}  // namespace Ombrisel2
