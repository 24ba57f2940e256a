#include "engine/backend/OpenAlMixer.h"

#include <array>

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/backend/VorbisStream.h"

namespace Ombrisel2 {
namespace {

// Three quarters of a second, and a quarter under fast-forward.
constexpr int bufferFrames = 4096;
constexpr int bufferCount = 8;

class OrderedVoice final : public Voice {
public:
    explicit OrderedVoice(std::shared_ptr<VoiceOrder> order) : order(std::move(order)) {}
    ~OrderedVoice() override { order->stopped = true; }

    void SetTone(Tone tone) override { order->tone = tone; }

private:
    std::shared_ptr<VoiceOrder> order;
};

}  // namespace

std::unique_ptr<Voice> VoiceOrder::VoiceOf(std::shared_ptr<VoiceOrder> order) {
    return std::make_unique<OrderedVoice>(std::move(order));
}

/// One OpenAL source, and the queue of buffers through which its clip is streamed.
class OpenAlMixer::Channel {
public:
    explicit Channel(std::shared_ptr<VoiceOrder> newOrder)
        : order(std::move(newOrder)),
          stream(order->playback.clip, order->playback.from, order->playback.loop) {
        alGenSources(1, &source);
        alGenBuffers(bufferCount, buffers.data());
        spare.assign(buffers.begin(), buffers.end());
        // Left goes to left and right to right, with no simulated room between.
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    ~Channel() {
        alDeleteSources(1, &source);
        alDeleteBuffers(bufferCount, buffers.data());
    }

    /// False once the sound is over.
    bool Feed() {
        if (order->stopped) return false;
        const Voice::Tone tone = order->tone;
        alSourcef(source, AL_GAIN, tone.gain);
        alSourcef(source, AL_PITCH, tone.pitch);
        // Read first: a source that runs dry after this is restarted next time, without its old buffers.
        const bool playing = Query(AL_SOURCE_STATE) == AL_PLAYING;
        TakeBackPlayed();
        QueueSpare();
        if (Query(AL_BUFFERS_QUEUED) == 0) return false;
        if (!playing) alSourcePlay(source);
        return true;
    }

private:
    ALint Query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    void TakeBackPlayed() {
        for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(source, 1, &spare.emplace_back());
        }
    }

    void QueueSpare() {
        for (; !spare.empty(); spare.pop_back()) {
            const std::vector<float> samples = stream.Read(bufferFrames);
            if (samples.empty()) return;
            const auto bytes = static_cast<ALsizei>(samples.size() * sizeof(float));
            alBufferData(spare.back(), AL_FORMAT_STEREO_FLOAT32, samples.data(), bytes, stream.SampleRate());
            alSourceQueueBuffers(source, 1, &spare.back());
        }
    }

    std::shared_ptr<VoiceOrder> order;
    VorbisStream stream;
    ALuint source = 0;
    std::array<ALuint, bufferCount> buffers{};
    std::vector<ALuint> spare;
};

OpenAlMixer::OpenAlMixer() = default;
OpenAlMixer::~OpenAlMixer() = default;

void OpenAlMixer::Add(std::shared_ptr<VoiceOrder> order) {
    if (!order->stopped) channels.push_back(std::make_unique<Channel>(std::move(order)));
}

void OpenAlMixer::Feed() {
    std::erase_if(channels, [](const auto& channel) { return !channel->Feed(); });
}

}  // namespace Ombrisel2
