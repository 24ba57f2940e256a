#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

namespace Ombrisel2 {

/// Animates one property of its node, as a template's `<tween>` does. It plays while it is enabled and
/// disables itself at its end.
class Tween : public Component {
public:
    enum class Property { Offset, Scale, Angle, Alpha, Color, Size };
    enum class Repeat { Once, Loop, PingPong };

    int tweenGroup = 0;
    Property key = Property::Alpha;
    /// As many of the numbers count as the property has.
    Vec4 from{0}, to{1};
    float time = 1;
    float delay = 0;
    Ease ease = Ease::InOutSine;
    Repeat repeat = Repeat::Once;

    /// Plays on from where it stands, toward its end or back toward its beginning.
    void Play(bool forward = true);
    /// Shows its first value and forgets how far it had come.
    void ResetToBeginning();

    void Bind(Binder& binder) override;
    void OnEnable() override { Apply(); }
    void Animate() override;

private:
    float Progress() const;
    void Apply();

    float elapsed = 0;
    bool forward = true;
};

}  // namespace Ombrisel2
