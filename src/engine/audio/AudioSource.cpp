/*
 * Follows a clip's position by adding up time steps, while a voice from the platform's audio
 * device makes the sound. Starting and seeking replace the voice; volume, pitch and mute only
 * retune it. Stopping or running out keeps the clip.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"
#include "engine/scene/Engine.h"

namespace Ombrisel2 {

void AudioSource::Play(AudioClip newClip) {
    Begin(std::move(newClip), std::nullopt);
}

void AudioSource::PlayLooping(AudioClip newClip, LoopPoints points) {
    // In a clip of 10 seconds, points from 4 to 25 become 4 to 10, and points from 12 to 25 become
    // 0 to 10.
    points.end = std::min(points.end, newClip.length);
    if (!(0 <= points.start && points.start < points.end)) points = {0, newClip.length};
    // An empty clip gets no loop, as Animate cannot wrap within a length of zero.
    Begin(std::move(newClip), points.end > 0 ? std::optional(points) : std::nullopt);
}

void AudioSource::Stop() {
    playing = false;
    position = 0;
    voice.reset();
}

void AudioSource::SetPosition(double seconds) {
    if (!playing) return;
    position = std::clamp(seconds, 0.0, clip->length);
    StartVoice();
}

void AudioSource::SetVolume(float newVolume) {
    volume = std::clamp(newVolume, 0.0f, 1.0f);
    RetuneVoice();
}

void AudioSource::SetPitch(float newPitch) {
    pitch = newPitch;
    RetuneVoice();
}

void AudioSource::SetMute(bool newMute) {
    mute = newMute;
    RetuneVoice();
}

void AudioSource::Animate() {
    if (!playing) return;
    position += Time::step * pitch;
    if (loop && position >= loop->end) {
        // The overshoot is kept: in a loop from 2 to 10, position 10.5 becomes 2.5.
        position = loop->start + std::fmod(position - loop->end, loop->end - loop->start);
    } else if (position >= clip->length) {
        // The voice is kept, since a sound card runs a little behind.
        playing = false;
        position = 0;
    }
}

void AudioSource::Begin(AudioClip newClip, std::optional<LoopPoints> newLoop) {
    clip = std::move(newClip);
    loop = newLoop;
    position = 0;
    playing = true;
    StartVoice();
}

void AudioSource::StartVoice() {
    voice = Engine::Get().platform.audio->Play({*clip, position, loop, Tone()});
}

void AudioSource::RetuneVoice() {
    if (voice) voice->SetTone(Tone());
}

}  // namespace Ombrisel2
