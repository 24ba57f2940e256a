/*
 * Finds the collider under a world point. `Pick` starts at the engine's root and `PickIn` walks
 * down, trying the child drawn last first and a node's own colliders after its children, so the
 * first hit is the topmost one. `Contains` does the exact test in the node's own space.
 */
#include "engine/input/Collider.h"

#include "engine/layout/Binder.h"
#include "engine/scene/Engine.h"

namespace Ombrisel2 {
namespace {

Collider* PickIn(const Node& node, Vec2 point) {
    if (node.IsDoomed()) return nullptr;
    // A clipping node hides what its children show outside its box, so they are skipped there; its
    // own colliders are still tested.
    if (!node.clip || node.WorldTransform().Bounds(node.Box()).Contains(point)) {
        const std::vector<Node*> children = node.ChildrenInDrawOrder();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (Collider* hit = PickIn(**child, point)) return hit;
        }
    }
    for (Collider* collider : node.GetComponents<Collider>()) {
        if (collider->IsLive() && collider->Contains(point)) return collider;
    }
    return nullptr;
}

}  // namespace

void Collider::Bind(Binder& binder) {
    binder.Read(shape, "shape", {"box", "round", "diamond"});
    Vec2 size = node()->size, center(0);
    binder.Read(center, "at", Bounds::place);
    // With "at" alone, the area takes the size that the node has at this moment.
    if (binder.Read(size, "size", Bounds::length) || center != Vec2(0))
        area = Rect{center - size / 2.0f, center + size / 2.0f};
}

bool Collider::Contains(Vec2 worldPoint) const {
    const Rect box = area.value_or(node()->Box());
    if (box.IsEmpty()) return false;
    const Vec2 local = node()->WorldTransform().Inverse() * worldPoint;
    // The distance from the centre in half sizes, 1 being the edge. In a 100 by 40 box, a point 25
    // across and 10 up gives (0.5, 0.5): on the diamond's edge, but inside the ellipse.
    const Vec2 reach = glm::abs(local - box.Center()) / (box.Size() * 0.5f);
    switch (shape) {
        case Shape::Box: return reach.x <= 1 && reach.y <= 1;
        case Shape::Round: return glm::dot(reach, reach) <= 1;
        case Shape::Diamond: return reach.x + reach.y <= 1;
    }
    return false;
}

Rect Collider::WorldBounds() const {
    return node()->WorldTransform().Bounds(area.value_or(node()->Box()));
}

Collider* Collider::Pick(Vec2 worldPoint) {
    return Rect::Centered(screenSize).Contains(worldPoint) ? PickIn(*Engine::Get().Root(), worldPoint)
                                                           : nullptr;
}

}  // namespace Ombrisel2
