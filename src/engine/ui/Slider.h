#pragma once

#include "engine/ui/Sprite.h"

namespace Ombrisel2 {

/// A bar that shows a value from 0 to 1 with its descendants "fill" and, if it has one, "thumb". When its
/// node takes taps, the player can set the value.
class Slider : public Component {
public:
    float Value() const { return fill->fill; }
    /// Clamps it.
    void SetValue(float value);

    void Bind(Binder& binder) override;
    void OnPress(bool isDown) override;
    bool OnDrag(Vec2 worldDelta) override;

private:
    void FollowPointer();

    Handle<Sprite> fill;
    Handle<Node> thumb;
};

}  // namespace Ombrisel2
