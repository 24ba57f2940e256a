#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace Ombrisel2 {

/// Slides its descendant "content" along one axis, by drag, fling and wheel. Its node should clip and take
/// taps. The offset grows as later children come into view: rightward ones, or lower ones.
class ScrollView : public Component {
public:
    bool vertical = false;
    /// It comes to rest with a child of the content where the content's origin was, as a carousel does.
    /// Otherwise it scrolls until the last child's far edge is in view.
    bool centerOnChild = false;

    float Offset() const { return offset; }
    void JumpTo(float newOffset);
    void ScrollTo(float newOffset);
    /// Glides until that child of the content is in the middle.
    void CenterOn(const Node* child) { ScrollTo(Along(child->position)); }
    bool IsMoving() const { return dragging || target.has_value(); }
    Node* Content() const { return content; }

    void Bind(Binder& binder) override;
    void Animate() override;
    void OnDisable() override { dragging = false; }
    bool OnDrag(Vec2 worldDelta) override;
    void OnDragEnd() override;
    bool OnWheel(float notches) override;

private:
    float Along(Vec2 v) const { return vertical ? -v.y : v.x; }
    /// The offsets of the active children, rising.
    std::vector<float> Stops() const;
    float MaxOffset() const;
    void SetOffset(float newOffset);

    Handle<Node> content;
    Vec2 home{0};
    float offset = 0;
    std::optional<float> target;

    bool dragging = false;
    float draggedThisFrame = 0;
    /// Units a frame, smoothed over the last few.
    float speed = 0;
};

}  // namespace Ombrisel2
