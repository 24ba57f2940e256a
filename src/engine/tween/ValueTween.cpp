/*
 * Runs one-off animations as components that remove themselves. Each starter hands Add a `begin`
 * function, which Animate calls once the delay is over to get the function that takes each eased
 * share. Up to then the node is not written to, apart from the jump of MoveFrom.
 */
#include "engine/tween/ValueTween.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"

namespace Ombrisel2 {
namespace {

/// Exactly `to` at the share 1.
template <class T>
T Between(T from, T to, float share) {
    // Rounding could make `from + (to - from)` miss `to` slightly.
    return share == 1 ? to : from + (to - from) * share;
}

}  // namespace

ValueTween* ValueTween::MoveTo(Node* node, Vec3 position, Timing timing) {
    // The outer function runs when the delay is over, so `from` is where the node stands then, not
    // where it stood at this call.
    return Add(node, Channel::Position, timing, [=] {
        return [=, from = node->position](float share) { node->position = Between(from, position, share); };
    });
}

ValueTween* ValueTween::MoveFrom(Node* node, Vec3 position, Timing timing) {
    // The exchange puts the node at `position` and passes its old place on as the goal.
    return MoveTo(node, std::exchange(node->position, position), timing);
}

ValueTween* ValueTween::ScaleTo(Node* node, Vec2 scale, Timing timing) {
    return Add(node, Channel::Scale, timing, [=] {
        return [=, from = node->scale](float share) { node->scale = Between(from, scale, share); };
    });
}

ValueTween* ValueTween::ValueTo(Node* node, float from, float to, Timing timing,
                                std::function<void(float)> onUpdate) {
    return Add(node, Channel::Free, timing,
               [=] { return [=](float share) { onUpdate(Between(from, to, share)); }; });
}

ValueTween* ValueTween::ShakePosition(Node* node, Vec2 amount, Timing timing) {
    // The fading is in the formula below, so time must run evenly: at a share of 0.25 the jitter
    // still reaches 0.75 of `amount`.
    timing.ease = Ease::Linear;
    return Add(node, Channel::Shake, timing, [=] {
        return [=, random = RandomGenerator(Time::Frame())](float share) mutable {
            node->pose.offset =
                amount * (1 - share) * Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        };
    });
}

void ValueTween::Stop(const Node* node) {
    for (ValueTween* tween : node->GetComponents<ValueTween>()) tween->End();
}

ValueTween* ValueTween::Add(Node* node, Channel channel, Timing timing, std::function<Apply()> begin) {
    auto* tween = node->AddComponent<ValueTween>();
    tween->channel = channel;
    tween->timing = timing;
    tween->begin = std::move(begin);
    return tween;
}

void ValueTween::Animate() {
    elapsed += timing.ignoreTimeScale ? Time::step : Time::Delta();
    if (elapsed < timing.delay) return;
    if (!apply) {
        // Only tweens that have begun give way; one still in its delay will later end this one.
        // They end before `begin` runs, as ending a shake resets the offset.
        for (ValueTween* other : node()->GetComponents<ValueTween>()) {
            if (other->apply && other->channel == channel && channel != Channel::Free) other->End();
        }
        apply = begin();
    }
    const bool over = elapsed >= timing.delay + timing.time;
    // With a time of 0 the tween is over at once, so the division is never reached.
    apply(over ? 1 : Evaluate(timing.ease, (elapsed - timing.delay) / timing.time));
    if (over) End();
}

void ValueTween::End() {
    // A shake stopped midway would otherwise leave the node displaced.
    if (channel == Channel::Shake) node()->pose.offset = Vec2(0);
    SetEnabled(false);
    Destroy(this);
}

}  // namespace Ombrisel2
