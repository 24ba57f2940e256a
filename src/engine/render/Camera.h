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

    Node* View() const { return node()->Child(0); }
};

}  // namespace Ombrisel2
