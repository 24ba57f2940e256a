/*
 * Drives the pixelizer beside it from black and coarse to clear, or the reverse, over a set time.
 * StartFade resets the clock, Update advances it and marks the end, and Apply turns the elapsed
 * share into colour and block size.
 */
#include "core/effect/CameraFade.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {

void CameraFade::StartFade(bool isOut, float time) {
    isFadeOut = isOut;
    // Stays above zero, as Apply divides by it: fadeTime is read as at least 0.01.
    fadeTimeFix = time > 0 ? time : fadeTime;
    currentFadeTime = 0;
    ended = false;
}

void CameraFade::FixFade(bool isOut) {
    StartFade(isOut);
    // The clock is full but ended stays false, so the next Update sets it.
    currentFadeTime = fadeTimeFix;
    Apply();
}

void CameraFade::StartCameraScale() {
    if (!battleTween) return;
    battleTween->tweenGroup = 0;
    battleTween->Play();
}

Routine CameraFade::FadeAndWait(bool isOut, float time) {
    if (instance()) instance()->StartFade(isOut, time);
    while (instance() && !instance()->isEnd()) co_yield NextFrame;
}

void CameraFade::Bind(Binder& binder) {
    binder.Read(endPixelSize, "endPixelSize", Range{1, 256});
    // A share of it is taken each frame.
    binder.Read(fadeTime, "fadeTime", Range{0.01f, Bounds::seconds.most});
    binder.BindOptional(battleTween, "battleTween");
    pixelizer = node()->GetComponent<SimplePixelizer>();
    if (!pixelizer) binder.Fail("<CameraFade> needs a <SimplePixelizer> beside it");
}

void CameraFade::Awake() {
    GameBehaviour::Awake();
    StartFade(false);
    // A new scene is drawn once before its first frame, and must not flash up.
    Apply();
}

void CameraFade::Update() {
    if (ended) return;
    currentFadeTime = std::min(currentFadeTime + Time::Delta(), fadeTimeFix);
    ended = currentFadeTime >= fadeTimeFix;
    Apply();
}

void CameraFade::Apply() {
    // With endPixelSize 64, halfway gives a rate of 0.5 and blocks of 33; full dark gives 65, and
    // clear gives 1.
    const float share = currentFadeTime / fadeTimeFix;
    const float rate = isFadeOut ? 1 - share : share;
    // A finished fade in switches the effect off, while a finished fade out must keep covering the
    // picture.
    pixelizer->SetEnabled(isFadeOut || !ended);
    pixelizer->color = {rate, rate, rate};
    pixelizer->pixelize = static_cast<int>((1 - rate) * endPixelSize) + 1;
}

}  // namespace Ombrisel2
