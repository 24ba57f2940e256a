/*
 * Starts the tweens of one group below a node and reports when none of them is live any more. Play
 * collects them anew each time, and Update watches them until the end.
 */
#include "engine/tween/TweenTrigger.h"

#include <algorithm>

#include "engine/layout/Binder.h"
#include "engine/tween/Tween.h"

namespace Ombrisel2 {

void TweenTrigger::Play(bool forward) {
    playing.clear();
    for (Tween* tween : (target ? target.get() : node())->GetComponentsInChildren<Tween>()) {
        if (tween->tweenGroup != tweenGroup) continue;
        tween->Play(forward);
        playing.emplace_back(tween);
    }
    direction = forward;
    if (onStart) onStart(forward);
}

void TweenTrigger::Bind(Binder& binder) {
    binder.Read(tweenGroup, "group", Bounds::tweenGroup);
    binder.BindOptional(target, "target");
}

void TweenTrigger::Update() {
    if (!direction || std::ranges::any_of(playing, [](Component* tween) { return tween && tween->IsLive(); }))
        return;
    // Cleared before the call, so that each play ends once and `onEnd` may itself start another.
    const bool forward = *std::exchange(direction, std::nullopt);
    if (onEnd) onEnd(forward);
}

}  // namespace Ombrisel2
