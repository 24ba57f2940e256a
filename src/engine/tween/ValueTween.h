#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

namespace Ombrisel2 {

struct Timing {
    float time = 1;
    float delay = 0;
    Ease ease = Ease::OutQuint;
    /// Runs in real time, whatever the game's speed.
    bool ignoreTimeScale = false;
};

/// A one-off animation that code starts on a node: `ValueTween::MoveTo(node, place, {.time = 0.5f})`.
/// It is a component of that node, so it rests while the node is inactive and ends with it; a handle to it
/// reads empty once it is over. Places are local. A move or a scaling that begins ends the one before it.
class ValueTween : public Component {
public:
    static ValueTween* MoveTo(Node* node, Vec3 position, Timing timing);
    /// Jumps to `position` at once, and moves back to where the node was.
    static ValueTween* MoveFrom(Node* node, Vec3 position, Timing timing);
    static ValueTween* ScaleTo(Node* node, Vec2 scale, Timing timing);
    static ValueTween* ValueTo(Node* node, float from, float to, Timing timing,
                               std::function<void(float)> onUpdate);
    /// Jitters the node by up to `amount`, less and less, without changing its position.
    static ValueTween* ShakePosition(Node* node, Vec2 amount, Timing timing);

    /// Ends every one on the node where it stands.
    static void Stop(const Node* node);

    void Animate() override;

private:
    enum class Channel { Position, Scale, Shake, Free };
    using Apply = std::function<void(float share)>;

    /// `begin` runs when the delay is over, and gives what is then done with each eased share.
    static ValueTween* Add(Node* node, Channel channel, Timing timing, std::function<Apply()> begin);
    void End();

    Channel channel = Channel::Free;
    Timing timing;
    std::function<Apply()> begin;
    Apply apply;
    float elapsed = 0;
};

}  // namespace Ombrisel2
