#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace Ombrisel2 {

/// Plays a tween group forward while its node is pressed, and back when it is let go.
class TweenTrigger : public Component {
public:
    /// Whose tweens play, with those below it; its own node unless set.
    Handle<Node> target;
    int tweenGroup = 0;
    /// Told of the start and the end of each play, and whether that runs forward.
    std::function<void(bool forward)> onStart;
    std::function<void(bool forward)> onEnd;

    void Play(bool forward);

    void Bind(Binder& binder) override;
    void Update() override;
    void OnPress(bool isDown) override { Play(isDown); }

private:
    std::vector<Handle<Component>> playing;
    std::optional<bool> direction;
};

}  // namespace Ombrisel2
