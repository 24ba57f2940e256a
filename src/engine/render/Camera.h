#pragma once

#include "engine/scene/Node.h"

namespace Ombrisel2 {

/// The scene's view. It always frames the whole screen; what it looks at hangs under its node's first
/// child, so moving or scaling that child shakes or zooms the picture.
class Camera : public Component {
public:
    /// The units that half the screen's height covers, in which shakes are measured.
    static constexpr float halfHeight = screenSize.y / 2;

    /// What the screen adapters have chosen, for those that scale by it. It does not change the framing.
    float orthographicSize = 1;

    /// Its node's first child. A camera without one is a fault of the scene's layout.
    Node* View() const {
        if (node()->ChildCount() == 0) node()->Lacks("child for the camera's view");
        return node()->Child(0);
    }
};

}  // namespace Ombrisel2
