#pragma once

#include "core/effect/SimplePixelizer.h"
#include "core/screen/GameBehaviour.h"
#include "engine/tween/Tween.h"

namespace Ombrisel2 {

/// The transition between screens: the picture darkens while its pixels grow coarse, and clears again.
/// A scene that has one opens with a fade in.
class CameraFade : public GameBehaviour<CameraFade> {
public:
    /// A time of 0 means the usual length. The end of a fade out stays until the next fade.
    void StartFade(bool isOut, float time = 0);
    /// Jumps to the end of that fade, which the next frame reports.
    void FixFade(bool isOut);
    /// The usual length, in seconds.
    float FadeTime() const { return fadeTime; }
    bool isEnd() const { return ended; }
    /// Zooms into the board as a battle begins.
    void StartCameraScale();

    /// Starts a fade and waits for its end.
    static Routine FadeAndWait(bool isOut, float time = 0);

    void Bind(Binder& binder) override;
    void Awake() override;
    void Update() override;

private:
    void Apply();

    Handle<SimplePixelizer> pixelizer;
    Handle<Tween> battleTween;
    int endPixelSize = 64;
    float fadeTime = 1;

    bool ended = false;
    bool isFadeOut = false;
    float currentFadeTime = 0;
    float fadeTimeFix = 1;
};

}  // namespace Ombrisel2
