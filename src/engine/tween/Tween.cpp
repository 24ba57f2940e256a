/*
 * Reads a tween from a layout, moves its clock on and writes the blended value into its node.
 * Animate changes `elapsed`, Progress turns that into a share of the time, and Apply eases the
 * share and mixes `from` and `to`. The clock includes the delay and is kept when the tween is
 * disabled, so Play can turn back halfway.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/layout/Binder.h"
#include "engine/ui/Widget.h"

namespace Ombrisel2 {
namespace {

bool ReadPair(const Binder& binder, Tween::Property key, Vec2& pair, std::string_view name) {
    switch (key) {
        case Tween::Property::Offset: return binder.Read(pair, name, Bounds::place);
        case Tween::Property::Size: return binder.Read(pair, name, Bounds::length);
        case Tween::Property::Scale: return binder.Read(pair, name, Bounds::factor, Short::OneForAll);
        case Tween::Property::Angle: return binder.Read(pair.x, name, Bounds::degrees);
        default: return binder.Read(pair.x, name, Bounds::share);
    }
}

// Every property travels as a Vec4, so that one mix serves them all; a number or a pair leaves the
// rest at 0. `key` must have been read before, since it decides how the text is understood.
void ReadValue(const Binder& binder, Tween::Property key, Vec4& value, std::string_view name) {
    Color color;
    Vec2 pair(0);
    if (!(key == Tween::Property::Color ? binder.Read(color, name) : ReadPair(binder, key, pair, name))) {
        binder.Fail("a tween needs '" + std::string(name) + "'");
    }
    value = key == Tween::Property::Color ? Vec4(color.r, color.g, color.b, color.a) : Vec4(pair, 0, 0);
}

}  // namespace

void Tween::Play(bool playForward) {
    forward = playForward;
    SetEnabled(true);
}

void Tween::ResetToBeginning() {
    elapsed = 0;
    Apply();
}

void Tween::Bind(Binder& binder) {
    if (!binder.Read(key, "key", {"offset", "scale", "angle", "alpha", "color", "size"})) {
        binder.Fail("a tween needs a 'key'");
    }
    ReadValue(binder, key, from, "from");
    ReadValue(binder, key, to, "to");
    binder.Read(time, "time", Bounds::seconds);
    // Waiting costs nothing; some layouts hold a tween back for good with a delay of 9999.
    binder.Read(delay, "delay", Range{0, 10000});
    binder.Read(tweenGroup, "group", Bounds::tweenGroup);
    binder.Read(repeat, "repeat", {"once", "loop", "pingPong"});
    if (std::string name; binder.Read(name, "ease")) {
        if (!ParseEase(name)) binder.Fail("unknown ease '" + name + "'");
        ease = ParseEase(name).value_or(ease);
    }
    // A tween in group 0 starts by itself, while one in another group waits for Play; "auto"
    // overrides either.
    bool automatic = tweenGroup == 0;
    binder.Read(automatic, "auto");
    SetEnabled(automatic);
}

void Tween::Animate() {
    elapsed = std::max(elapsed + (forward ? Time::Delta() : -Time::Delta()), 0.0f);
    // Forward, a loop or a ping-pong never ends. Backward, every kind ends on reaching the delay,
    // without waiting it out again: with a delay of 1 and a time of 2, playing back from the end
    // takes 2 seconds.
    const bool ended = forward ? repeat == Repeat::Once && elapsed >= delay + time : elapsed <= delay;
    if (ended) elapsed = forward ? delay + time : 0;
    // The last value is written before the tween is disabled, since a long frame may have jumped
    // past the end.
    Apply();
    if (ended) SetEnabled(false);
}

float Tween::Progress() const {
    // With a time of 0 the value jumps from first to last at the very moment the delay is reached,
    // with no division.
    if (elapsed <= delay) return time > 0 || elapsed < delay ? 0 : 1;
    const float turns = (elapsed - delay) / std::max(time, 1e-6f);
    if (repeat == Repeat::Once) return elapsed >= delay + time ? 1 : turns;
    // After 1.25 turns a loop stands at 0.25, and a ping-pong, on its way back, at 0.75.
    return repeat == Repeat::Loop ? glm::fract(turns) : 1 - std::abs(std::fmod(turns, 2.0f) - 1);
}

void Tween::Apply() {
    // While it waits out its delay, an earlier tween of the same property has the say.
    if (elapsed < delay) {
        for (const Tween* other : node()->GetComponents<Tween>()) {
            if (other->key == key && other->tweenGroup == tweenGroup && other->delay < delay) return;
        }
    }
    const Vec4 value = glm::mix(from, to, Evaluate(ease, Progress()));
    Node& target = *node();
    switch (key) {
        case Property::Offset: target.pose.offset = value; break;
        case Property::Scale: target.pose.scale = value; break;
        case Property::Angle: target.pose.angle = value.x; break;
        // Curves such as Back leave the range from 0 to 1 on their way, which an alpha must not.
        case Property::Alpha: target.alpha = std::clamp(value.x, 0.0f, 1.0f); break;
        case Property::Size: target.size = value; break;
        case Property::Color:
            if (auto* widget = target.GetComponent<Widget>())
                widget->color = {value.r, value.g, value.b, value.a};
            break;
    }
}

}  // namespace Ombrisel2
