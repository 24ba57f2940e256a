#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace Ombrisel2 {

/// The area in which a node takes the pointer. Of several under a point, the one drawn last takes it.
class Collider : public Component {
public:
    /// The box itself, or the ellipse or the diamond inside it.
    enum class Shape { Box, Round, Diamond };

    Shape shape = Shape::Box;
    /// In the node's space; the node's own box when empty.
    std::optional<Rect> area;

    void Bind(Binder& binder) override;

    /// Whether a world point lies in the area, enabled or not.
    bool Contains(Vec2 worldPoint) const;
    Rect WorldBounds() const;

    /// The live collider that a press at a world point would reach, or null.
    static Collider* Pick(Vec2 worldPoint);
};

}  // namespace Ombrisel2
