/*
 * Carries one sound from the search for its clip to its own removal. An effect looks among the
 * packaged files first and then in the bundles, while a jingle looks only in the bundles and is
 * framed by two fades of the music. Both wait in `PlayToEnd` and leave through `Finish`.
 */
#include "core/sound/SEObject.h"

#include "core/bundle/AssetBundleManager.h"
#include "core/input/PressFF.h"
#include "core/sound/BGMPlayer.h"
#include "core/sound/SoundSettings.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Resources.h"

namespace Ombrisel2 {
namespace {

constexpr char SEFolder[] = "Sound/SE/";
/// Waited after a sound's end.
constexpr float tailTime = 0.2f;
constexpr float jingleFadeTime = 0.2f;

std::optional<AudioClip> FindEffect(const std::string& filename) {
    // A packaged file stands for the sound: when it is damaged, the bundles' copy is not looked for.
    const auto packaged = Resources::Find(SEFolder + filename);
    if (!packaged) return AssetBundleManager::LoadAudioClip(filename);
    std::optional<AudioClip> clip = AudioClip::FromFile(*packaged);
    if (!clip) {
        Log::TellErrorOnce("the sound {}{}{} cannot be decoded; it is not played", SEFolder, filename,
                           packaged->extension().string());
    }
    return clip;
}

}  // namespace

bool SEObject::Play(const std::string& filename, std::function<void()> callback) {
    file = filename;
    std::optional<AudioClip> clip = FindEffect(filename);
    if (!clip) {
        // The empty callback is meant: a missing sound is told by the return value alone.
        Finish({});
        return false;
    }
    StartRoutine(RunEffect(*std::move(clip), std::move(callback)));
    return true;
}

void SEObject::PlayJingle(const std::string& filename, std::function<void()> callback) {
    file = filename;
    StartRoutine(RunJingle(std::move(callback)));
}

void SEObject::Awake() {
    audioSource = node()->AddComponent<AudioSource>();
    audioSource->SetVolume(soundSettings->seVolume());
}

void SEObject::Animate() {
    // Time before the sound begins is not counted, so a jingle stays at 0 while the music fades
    // out.
    if (audioSource->IsPlaying()) time += Time::Delta();
}

Routine SEObject::RunEffect(AudioClip clip, std::function<void()> callback) {
    co_yield PlayToEnd(std::move(clip));
    Finish(callback);
}

Routine SEObject::RunJingle(std::function<void()> callback) {
    co_yield BGMPlayer::Fade(true, jingleFadeTime);
    if (std::optional<AudioClip> clip = AssetBundleManager::LoadAudioClip(file))
        co_yield PlayToEnd(*std::move(clip));
    // This stands outside the condition, so that the music comes back when the jingle is missing
    // too.
    co_yield BGMPlayer::Fade(false, jingleFadeTime);
    Finish(callback);
}

Routine SEObject::PlayToEnd(AudioClip clip) {
    // The length is read before the clip is moved into the source.
    const auto length = static_cast<float>(clip.length);
    audioSource->SetPitch(PressFF::CurrentSpeed());
    audioSource->Play(std::move(clip));
    // A clip of 1.5 seconds waits for 1.7.
    co_yield WaitForSeconds(length + tailTime);
}

void SEObject::Finish(const std::function<void()>& callback) {
    Destroy(audioSource);
    Destroy(this);
    if (callback) callback();
}

}  // namespace Ombrisel2
