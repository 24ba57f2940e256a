/*
 * Keeps the value in the fill sprite's own share, with no second copy; layout, press and drag all
 * set it through SetValue, which moves the thumb along.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {

void Slider::SetValue(float value) {
    fill->fill = value > 0 ? std::min(value, 1.0f) : 0;
    const Node* track = fill->node();
    // The track's x is its middle: on a track 200 wide, 0.75 puts the thumb 50 to the right of it.
    if (thumb) thumb->position.x = track->position.x + (fill->fill - 0.5f) * track->size.x;
}

void Slider::Bind(Binder& binder) {
    BIND_FIELDS(binder, fill);
    binder.BindOptional(thumb, "thumb");
    float value = 1;
    binder.Read(value, "value", Bounds::share);
    if (fill) SetValue(value);
}

void Slider::OnPress(bool isDown) {
    if (isDown) FollowPointer();
}

bool Slider::OnDrag(Vec2) {
    // Without a collider the drag is declined.
    if (!node()->GetComponent<Collider>()) return false;
    FollowPointer();
    return true;
}

void Slider::FollowPointer() {
    const Node* track = fill->node();
    SetValue((track->WorldTransform().Inverse() * Input::Pointer()).x / track->size.x + 0.5f);
}

}  // namespace Ombrisel2
