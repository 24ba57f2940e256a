/*
 * Answers a press with a brief swell of the node and, for two of the action types, a sound.
 */
#include "core/input/ButtonActions.h"

#include "core/sound/SEPlayer.h"
#include "engine/layout/Binder.h"
#include "engine/tween/ValueTween.h"

namespace Ombrisel2 {
namespace {

constexpr float scaleRatio = 1.05f;
constexpr float duration = 0.5f;
constexpr char decideSound[] = "Other03 - Mono";
constexpr char cancelSound[] = "SE02";

}  // namespace

void ButtonActions::Bind(Binder& binder) {
    binder.Read(actionType, "actionType", {"Decide", "Select", "Cancel", "NoSound"});
}

Routine ButtonActions::Start() {
    // Remembered once, so that a press during a running pulse still aims at the true size and
    // repeated taps do not make the button grow.
    restingScale = node()->scale;
    return {};
}

void ButtonActions::OnPress(bool isDown) {
    if (!isDown) return;
    // Grows to 1.05 times the size in 0.25 seconds; the second tween waits that long and then
    // shrinks it back.
    ValueTween::ScaleTo(node(), restingScale * scaleRatio, {.time = duration / 2});
    ValueTween::ScaleTo(node(), restingScale, {.time = duration / 2, .delay = duration / 2});
    if (actionType == Action::Decide) SEPlayer::Play(decideSound);
    if (actionType == Action::Cancel) SEPlayer::Play(cancelSound);
}

}  // namespace Ombrisel2
