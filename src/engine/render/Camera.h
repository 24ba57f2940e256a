#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace Ombrisel2 {

/// The scene's view. It always frames the whole screen; what it looks at hangs under its node's first
/// child, so moving or scaling that child shakes or zooms the picture.
class Camera : public Component {
public:
    /// The units that half the screen's height covers, in which shakes are measured.
    static constexpr float halfHeight = screenSize.y / 2;

    ScreenEffects effects;

    Node* View() const { return node()->Child(0); }

    void Draw(Canvas& canvas) override;
};

}  // namespace Ombrisel2
