/*
 * Walks the node tree once and keeps what it finds as a snapshot to be searched. Take starts
 * Gather at the root; each call hands its children the alpha and clip so far and adds to the one
 * shared Sight. Find, HasScreen and HasText read only those lists, so their answers age as the
 * scene moves on. A Control also holds a bare Node pointer, which does not keep the node alive.
 */
#include "pilot/Sight.h"

#include <algorithm>

#include "core/input/ClickAction.h"
#include "core/screen/GameBehaviour.h"
#include "engine/base/Strings.h"
#include "engine/input/Collider.h"
#include "engine/scene/Engine.h"
#include "engine/tween/TweenTrigger.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"

namespace Ombrisel2 {
namespace {

constexpr float leastReadableAlpha = 0.1f;

bool Reacts(const Node& node) {
    const auto* relay = node.GetComponent<ClickAction>();
    return (relay && (relay->action || relay->pressAction)) || node.GetComponent<ScrollView>() ||
           node.GetComponent<Slider>() || node.GetComponent<TextInput>() || node.GetComponent<TweenTrigger>();
}

/// A world point at which the collider is on top: its middle if possible.
std::optional<Vec2> ReachablePoint(const Collider& collider, const Rect& bounds) {
    // 0.5 comes first on both axes, so the middle wins if it is free. A control that shows only
    // between these nine points counts as covered.
    for (const float y : {0.5f, 0.15f, 0.85f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            const Vec2 point = bounds.min + bounds.Size() * Vec2(x, y);
            if (Collider::Pick(point) == &collider) return point;
        }
    }
    return std::nullopt;
}

std::optional<Control> AsControl(Node& node, const Rect& clip) {
    const auto* collider = node.GetComponent<Collider>();
    if (!collider || !collider->IsLive() || !Reacts(node)) return std::nullopt;
    const Rect bounds = collider->WorldBounds().Intersect(clip);
    const std::optional<Vec2> point = bounds.IsEmpty() ? std::nullopt : ReachablePoint(*collider, bounds);
    if (!point) return std::nullopt;

    const std::string path = node.Path();
    const Label* label = node.GetComponentInChildren<Label>();
    return Control{std::string(Split(path, '/').back()),
                   path,
                   label ? label->Text() : "",
                   {WorldToScreen({bounds.min.x, bounds.max.y}), WorldToScreen({bounds.max.x, bounds.min.y})},
                   WorldToScreen(*point),
                   &node};
}

void Gather(Node& node, float alpha, Rect clip, Sight& sight) {
    if (node.IsDoomed()) return;
    // Alpha multiplies down the tree: a parent at 0.5 and a label at 0.15 give 0.075, too faint to
    // list. Controls are not held to this limit.
    alpha *= node.alpha;
    if (const auto* screen = node.GetComponent<Screen>(); screen && screen->IsLive() && !node.name.empty()) {
        sight.screens.push_back(node.name);
    }
    if (const auto* label = node.GetComponent<Label>(); label && label->IsLive() && !label->Text().empty()) {
        const bool inView = !node.WorldTransform().Bounds(node.Box()).Intersect(clip).IsEmpty();
        if (inView && alpha >= leastReadableAlpha) sight.texts.push_back(label->Text());
    }
    if (std::optional<Control> control = AsControl(node, clip)) sight.controls.push_back(*std::move(control));

    // This follows the checks above because a node's clip cuts its children, not the node itself.
    if (node.clip) clip = clip.Intersect(node.WorldTransform().Bounds(node.Box()));
    for (Node* child : node.ChildrenInDrawOrder()) Gather(*child, alpha, clip, sight);
}

}  // namespace

Vec2 ScreenToWorld(Vec2 point) {
    // The top left, (0, 0), becomes (-width / 2, height / 2).
    return (point - screenSize / 2.0f) * Vec2(1, -1);
}

Vec2 WorldToScreen(Vec2 point) {
    return point * Vec2(1, -1) + screenSize / 2.0f;
}

Sight Sight::Take() {
    Sight sight{.scene = Engine::Get().SceneName()};
    Gather(*Engine::Get().Root(), 1, Rect::Centered(screenSize), sight);
    return sight;
}

std::optional<Control> Sight::Find(std::string_view name) const {
    const std::vector<std::string_view> pieces = Split(name, '#');
    // For "name#2" two matches are passed over and the third is returned; a suffix that does not
    // parse counts as 0.
    int toSkip = pieces.size() == 2 ? ParseInt(pieces[1]).value_or(0) : 0;
    // The slash keeps "yesButton" from matching a node whose name merely ends in it.
    const std::string ending = "/" + std::string(pieces[0]);
    for (const Control& control : controls) {
        if ((control.path.ends_with(ending) || control.caption == pieces[0]) && toSkip-- == 0) return control;
    }
    return std::nullopt;
}

bool Sight::HasScreen(std::string_view name) const {
    return std::ranges::find(screens, name) != screens.end();
}

bool Sight::HasText(std::string_view part) const {
    return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(part) != text.npos; });
}

}  // namespace Ombrisel2
