#include "engine/input/PointerRouter.h"

#include "engine/input/Collider.h"

namespace Ombrisel2 {
namespace {

/// How far a finger may slip, in units, before a tap becomes a drag.
constexpr float dragThreshold = 6;

Node* NodeAt(Vec2 point) {
    const Collider* collider = Collider::Pick(point);
    return collider ? collider->node() : nullptr;
}

/// The first live component, on `node` or above it, that `takes` the event.
Component* Offer(const Node* node, const std::function<bool(Component&)>& takes) {
    for (; node; node = node->Parent()) {
        for (Component* component : node->GetComponents<Component>()) {
            if (component->IsLive() && takes(*component)) return component;
        }
    }
    return nullptr;
}

}  // namespace

Node* PointerRouter::Press(Vec2 point) {
    *this = {};
    pressed = NodeAt(point);
    anchor = point;
    if (!pressed) return nullptr;
    for (Component* component : pressed->GetComponents<Component>()) {
        if (component->IsLive()) component->OnPress(true);
    }
    return pressed;
}

void PointerRouter::Move(Vec2 point) {
    const Vec2 delta = point - anchor;
    if (!dragging && glm::length(delta) < dragThreshold) return;
    anchor = point;
    if (!std::exchange(dragging, true)) {
        dragger = Offer(pressed, [&](Component& component) { return component.OnDrag(delta); });
    } else if (dragger) {
        dragger->OnDrag(delta);
    }
}

void PointerRouter::Release(Vec2 point) {
    if (dragger) dragger->OnDragEnd();
    if (!pressed) return;
    // Even a control that was hidden meanwhile hears that its press is over.
    for (Component* component : pressed->GetComponents<Component>()) component->OnPress(false);
    if (dragger || NodeAt(point) != pressed) return;
    for (Component* component : pressed->GetComponents<Component>()) {
        if (component->IsEnabled()) component->OnClick();
    }
}

void PointerRouter::Wheel(Vec2 point, float notches) {
    Offer(NodeAt(point), [&](Component& component) { return component.OnWheel(notches); });
}

}  // namespace Ombrisel2
