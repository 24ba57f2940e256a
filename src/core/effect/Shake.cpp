/*
 * Offers two shakes: Shake hands the motion to a tween and removes itself later, while ShakeEx
 * moves its target itself in Update until its time runs out.
 */
#include "core/effect/Shake.h"

#include <cmath>

#include "core/view/MainCamera.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/layout/Binder.h"
#include "engine/tween/ValueTween.h"

namespace Ombrisel2 {

void Shake::Play(float time, float size, float delay) {
    ValueTween::ShakePosition(node(), Vec2(size * Camera::halfHeight), {.time = time, .delay = delay});
    StartRoutine(RemoveAfter(time));
}

Routine Shake::RemoveAfter(float time) {
    co_yield WaitForSeconds(time);
    // Removes this component only; the node stays.
    Destroy(this);
}

void ShakeEx::Play(float seconds) {
    start = true;
    time = seconds;
}

void ShakeEx::Stop() {
    start = false;
    // The target is put back at the origin, not at a remembered place, so its resting position has
    // to be zero.
    if (targetObject) targetObject->position = Vec3(0);
}

void ShakeEx::Bind(Binder& binder) {
    // A share of half the screen's height.
    binder.Read(size, "size", Bounds::share);
    READ_FIELDS(binder, isBattle);
    binder.Read(layer, "layer",
                {"BG", "MapObjects", "Menu0", "Menu1", "Menu2", "Menu3", "Popup0", "Popup1", "Popup2",
                 "Transition", "PanelObjects"});
}

Routine ShakeEx::Start() {
    // Until this has run there is no target, and Update leaves the remaining time untouched.
    targetObject = isBattle ? MainCamera::Required().camera()->View() : MenuLayers::Parent(layer);
    return {};
}

void ShakeEx::Update() {
    if (!start || !targetObject) return;
    time -= Time::Delta();
    if (time <= 0) return Stop();
    playFlip = !playFlip;
    targetObject->position = Vec3(0);
    if (!playFlip) return;
    const float angle = Random::Range(0.0f, 6.2831855f);
    // Only the direction is random. The offset always has the same length: a size of 0.01 moves
    // the target by a hundredth of half the screen's height.
    targetObject->position = Vec3(std::sin(angle), std::cos(angle), 0) * size * Camera::halfHeight;
}

}  // namespace Ombrisel2
