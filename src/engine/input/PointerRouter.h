#pragma once

#include "engine/scene/Node.h"

namespace Ombrisel2 {

/// Turns the pointer's movements into the press, click, drag and wheel hooks of the components under it.
class PointerRouter {
public:
    /// Gives the node that took the press, if any.
    Node* Press(Vec2 point);
    /// While the pointer is down.
    void Move(Vec2 point);
    void Release(Vec2 point);
    static void Wheel(Vec2 point, float notches);

private:
    Handle<Node> pressed;
    Handle<Component> dragger;
    /// Where the press began, and then where the last drag was reported.
    Vec2 anchor{0};
    bool dragging = false;
};

}  // namespace Ombrisel2
