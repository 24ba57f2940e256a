#include "engine/backend/OpenAlDevice.h"

#include <cstdlib>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

namespace Ombrisel2 {
namespace {

/// Short enough for a fade to be smooth.
constexpr std::chrono::milliseconds feedInterval(20);
/// Far more than ever sound at once. OpenAL prepares every voice that it may mix when the device opens, and
/// its usual 256 would take 8 MiB.
constexpr ALCint mostVoices = 48;
constexpr ALCint voiceLimits[] = {
    ALC_MONO_SOURCES, mostVoices / 2, ALC_STEREO_SOURCES, mostVoices / 2, ALC_MAX_AUXILIARY_SENDS, 0, 0};

/// Owns a device, which may be null, and makes a context on it current.
class Context {
public:
    Context(ALCdevice* device, const ALCint* attributes)
        : device(device), context(device ? alcCreateContext(device, attributes) : nullptr) {
        if (context) alcMakeContextCurrent(context);
    }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    ~Context() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    bool IsOpen() const { return context != nullptr; }

    ALCdevice* const device;

private:
    ALCcontext* const context;
};

/// OpenAL reads this once, at its first call. A player who is hunting a fault may have set it already.
void SilenceOpenAl() {
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA, which OpenAL loads by itself, prints a screenful when there is no card unless it has a handler.
void SilenceAlsa() {
    using Handler = decltype(&IgnoreAlsaError);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(IgnoreAlsaError);
    }
}

}  // namespace

OpenAlDevice::OpenAlDevice() {
    SilenceOpenAl();
}

std::unique_ptr<Voice> OpenAlDevice::Play(const Playback& playback) {
    auto order = std::make_shared<VoiceOrder>(playback);
    {
        const std::scoped_lock lock(mutex);
        orders.push_back(order);
    }
    ordered.notify_one();
    if (!feeder.joinable()) feeder = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    return VoiceOrder::VoiceOf(std::move(order));
}

void OpenAlDevice::Run(const std::stop_token& stop) {
    SilenceAlsa();
    const Context context(alcOpenDevice(nullptr), voiceLimits);
    OpenAlMixer mixer;
    while (!stop.stop_requested()) {
        Orders fresh = AwaitOrders(stop, mixer.IsIdle());
        if (!context.IsOpen()) continue;
        for (auto& order : fresh) mixer.Add(std::move(order));
        mixer.Feed();
    }
}

OpenAlDevice::Orders OpenAlDevice::AwaitOrders(const std::stop_token& stop, bool idle) {
    std::unique_lock lock(mutex);
    const auto anyOrder = [this] { return !orders.empty(); };
    if (idle) {
        ordered.wait(lock, stop, anyOrder);
    } else {
        ordered.wait_for(lock, stop, feedInterval, anyOrder);
    }
    return std::exchange(orders, {});
}

struct LoopbackAudioDevice::Output {
    // clang-format off
    static constexpr ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                        ALC_FREQUENCY, sampleRate, 0};
    // clang-format on

    Context context{alcLoopbackOpenDeviceSOFT(nullptr), format};
    OpenAlMixer mixer;
};

LoopbackAudioDevice::LoopbackAudioDevice() {
    SilenceOpenAl();
    output = std::make_unique<Output>();
}

LoopbackAudioDevice::~LoopbackAudioDevice() = default;

std::unique_ptr<Voice> LoopbackAudioDevice::Play(const Playback& playback) {
    auto order = std::make_shared<VoiceOrder>(playback);
    output->mixer.Add(order);
    return VoiceOrder::VoiceOf(std::move(order));
}

std::vector<float> LoopbackAudioDevice::Render(int frames) {
    output->mixer.Feed();
    std::vector<float> stereo(static_cast<size_t>(frames) * 2);
    alcRenderSamplesSOFT(output->context.device, stereo.data(), frames);
    std::vector<float> left;
    for (size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
    return left;
}

}  // namespace Ombrisel2
