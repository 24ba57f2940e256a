#include "core/sound/SoundPlay.h"

#include "core/sound/BGMPlayer.h"
#include "core/sound/SEPlayer.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {
namespace {

constexpr float bgmStopTime = 0.25f;

}  // namespace

void SoundPlay::Bind(Binder& binder) {
    if (binder.Read(seName, "sound")) playType = PlayType::OnClick;
    READ_FIELDS(binder, seName, bgmOff, bgmStop);
    binder.Read(waitTime, "waitTime", Bounds::seconds);
    binder.Read(playType, "playType", {"start", "click"});
}

Routine SoundPlay::Start() {
    if (seName.empty()) {
        Log::Error("サウンドファイルが設定されていませんでした GameObject:{}", node()->name);
        return {};
    }
    if (playType != PlayType::Start) return {};
    bgmOff |= seName.starts_with('j') || seName.starts_with('J');
    return PlayAfterWait();
}

void SoundPlay::OnClick() {
    if (playType == PlayType::OnClick && !seName.empty()) StartRoutine(PlayAfterWait());
}

Routine SoundPlay::PlayAfterWait() {
    // With no wait the sound begins at once, since a click may destroy its button in this very frame.
    if (waitTime > 0) co_yield WaitForSeconds(waitTime);
    if (bgmStop) BGMPlayer::Stop(bgmStopTime);
    if (!bgmOff) {
        SEPlayer::Play(seName);
    } else if (SEPlayer::Play(seName, BGMPlayer::Resume)) {
        // Only a sound that plays will give the music back.
        BGMPlayer::Pause();
    }
}

}  // namespace Ombrisel2
