/*
 * Each request for a track loads it in a routine of its own and leaves the result in `next`. The
 * endless loop in `Start` fades out the clip that the source holds, then begins the waiting one.
 * `requested` ties the two halves together: it holds the latest wish, and a load that ends after
 * the wish has changed is dropped.
 */
#include "core/sound/BGMPlayer.h"

#include "core/bundle/AssetBundleManager.h"
#include "core/sound/SoundSettings.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Resources.h"

namespace Ombrisel2 {
namespace {

constexpr char bgmResourceFolder[] = "Sound/BGM/";
constexpr float switchFadeTime = 1;

}  // namespace

void BGMPlayer::Play(int bgmID) {
    if (!instance()) return;
    const std::optional<std::string> filename = soundSettings->musicFile(bgmID);
    if (!filename) return Log::Error("Not found bgmMaster {}", bgmID);
    Play(*filename);
}

void BGMPlayer::Play(const std::string& filename) {
    if (!instance() || AssetBundleManager::isLoading()) return;
    instance()->Request(filename, soundSettings->loopPoints(filename));
}

void BGMPlayer::PlayResource(const std::string& filename) {
    if (instance()) instance()->Request(filename, {});
}

void BGMPlayer::Stop(float time) {
    BGMPlayer* player = instance();
    if (!player) return;
    // With the name cleared, a load still under way drops its clip when it ends, and the same
    // track can be asked for again.
    player->requested.clear();
    player->next.reset();
    // Two fades would both write the volume, so the older one ends first.
    if (player->stopping) player->stopping->Stop();
    player->stopping = player->StartRoutine(player->FadeAndStop(time));
}

std::string BGMPlayer::playFileName() {
    return instance() ? instance()->requested : "";
}

void BGMPlayer::Pause() {
    if (instance()) instance()->audioSource->SetMute(true);
}

void BGMPlayer::Resume() {
    if (instance()) instance()->audioSource->SetMute(false);
}

void BGMPlayer::SetVolume(float volume) {
    if (instance()) instance()->audioSource->SetVolume(volume);
}

float BGMPlayer::GetVolume() {
    return instance() ? instance()->audioSource->Volume() : 0;
}

Routine BGMPlayer::Fade(bool isOut, float speed) {
    for (float share = 0; share < 1;) {
        // With a step of 0.25 and a `speed` of 1, the share runs 0.25, 0.5, 0.75, 1 over four
        // frames. A `speed` of 0 jumps to the end without dividing by it.
        share = speed > 0 ? std::min(share + Time::step / speed, 1.0f) : 1;
        SetVolume((isOut ? 1 - share : share) * soundSettings->bgmVolume());
        co_yield NextFrame;
    }
}

void BGMPlayer::Awake() {
    GameBehaviour::Awake();
    audioSource = node()->AddComponent<AudioSource>();
}

Routine BGMPlayer::Start() {
    while (true) {
        // `next` is tested again after the fade, because `Stop` may have emptied it meanwhile; a
        // newer track may also have replaced it, and then that one begins.
        if (next && audioSource->HasClip()) co_yield FadeAndStop(switchFadeTime);
        if (next) Begin(*std::exchange(next, std::nullopt));
        co_yield NextFrame;
    }
}

void BGMPlayer::Request(const std::string& filename, LoopPoints loop) {
    if (filename == requested) return;
    requested = filename;
    StartRoutine(PlayBGMResource(filename, loop));
}

// The name is taken by value, since the routine may outlive the string of the caller.
Routine BGMPlayer::PlayBGMResource(std::string filename, LoopPoints loop) {
    std::optional<AudioClip> clip;
    // A packaged file stands for the track: when it is damaged, the bundles' copy is not looked for.
    const auto file = Resources::Find(bgmResourceFolder + filename);
    if (file) {
        clip = AudioClip::FromFile(*file);
        if (!clip) {
            Log::TellErrorOnce("the music {}{}{} cannot be decoded; it is not played", bgmResourceFolder,
                               filename, file->extension().string());
        }
    } else {
        co_yield AssetBundleManager::LoadAssetAsyncAudioClip(
            filename, [&](AudioClip found) { clip = std::move(found); });
    }
    // Another track, or silence, may have been asked for meanwhile.
    if (clip && filename == requested) next = Track{*std::move(clip), loop};
}

Routine BGMPlayer::FadeAndStop(float time) {
    co_yield Fade(true, time);
    audioSource->Stop();
}

void BGMPlayer::Begin(Track track) {
    // A slow stop of the last track must not end this one.
    if (stopping) stopping->Stop();
    // The fade before this left the volume at nothing, and `Pause` may have left the source muted.
    audioSource->SetVolume(soundSettings->bgmVolume());
    audioSource->SetMute(false);
    audioSource->PlayLooping(std::move(track.clip), track.loop);
}

}  // namespace Ombrisel2
