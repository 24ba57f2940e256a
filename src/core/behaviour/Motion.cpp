/*
 * Drives what a node shows from settings read in Bind. Scrolling and fading are worked out anew in
 * Update, frame by frame, while the panel starts two tweens once and leaves the rest to them.
 */
#include "core/behaviour/Motion.h"

#include <algorithm>

#include "engine/layout/Binder.h"
#include "engine/scene/Engine.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace Ombrisel2 {

void MultiScroller::Bind(Binder& binder) {
    binder.Read(x_Offset, "x_Offset", Bounds::factor);
    binder.Read(y_Offset, "y_Offset", Bounds::factor);
    if (!node()->GetComponent<Sprite>()) binder.Fail("<MultiScroller> belongs in a <sprite>");
}

Routine MultiScroller::Start() {
    targetObject = Engine::Get().SceneRoot()->Find("SugorokuRoot");
    return {};
}

void MultiScroller::Update() {
    if (!targetObject) return;
    // The scroll is set from the position, not added to, so no error builds up: position (4, 2)
    // with offsets 0.5 and 0.25 gives (2, 0.5).
    node()->Require<Sprite>().scroll = targetObject->WorldPosition() * Vec2(x_Offset, y_Offset);
}

void CountEffect::SetColor(float r, float g, float b) {
    if (auto* label = node()->GetComponent<Label>()) label->color = {r, g, b};
}

void CountEffect::Bind(Binder& binder) {
    // What the alpha loses in a frame.
    binder.Read(AnimSpeed, "AnimSpeed", Bounds::share);
}

Routine CountEffect::Start() {
    Alpha = 0;
    return {};
}

void CountEffect::Update() {
    auto* label = node()->GetComponent<Label>();
    if (!label) return;
    label->color.a = Alpha;
    // The step is per frame, not per second: at 0.01, a value of 1 takes about 100 frames to reach
    // 0. Lowering it after use lets a raised value show in full once.
    Alpha = std::max(Alpha - AnimSpeed, 0.0f);
}

void PanelAnimator::Bind(Binder& binder) {
    binder.Read(startClippingSize, "startClippingSize", Bounds::length);
    binder.Read(middleClippingSize, "middleClippingSize", Bounds::length);
    binder.Read(endClippingSize, "endClippingSize", Bounds::length);
    binder.Read(startAnimTime, "startAnimTime", Bounds::seconds);
    binder.Read(endAnimTime, "endAnimTime", Bounds::seconds);
    binder.Read(endAnimDelayTime, "endAnimDelayTime", Bounds::seconds);
}

Routine PanelAnimator::Start() {
    node()->clip = true;
    node()->size = startClippingSize;
    Resize(startClippingSize, middleClippingSize, startAnimTime, 0);
    // Both tweens are started together, so this delay counts from Start and not from the end of
    // the first step.
    Resize(middleClippingSize, endClippingSize, endAnimTime, endAnimDelayTime);
    return {};
}

void PanelAnimator::Resize(Vec2 from, Vec2 to, float time, float delay) {
    Node* panel = node();
    ValueTween::ValueTo(panel, 0, 1, {.time = time, .delay = delay, .ease = Ease::OutQuint},
                        [=](float share) { panel->size = glm::mix(from, to, share); });
}

}  // namespace Ombrisel2
