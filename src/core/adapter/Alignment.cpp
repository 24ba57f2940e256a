/*
 * Sizes or places nodes by the measured extent of widgets, rounded to whole units. The components
 * that work in Start measure once, so text that changes later isn't followed; those that work in
 * Update measure again each frame.
 */
#include "core/adapter/Alignment.h"

#include "engine/layout/Binder.h"

namespace Ombrisel2 {
namespace {

/// A label covers only its printed text.
Rect Extent(Widget& widget) {
    auto* label = dynamic_cast<Label*>(&widget);
    return label ? label->Layout().bounds : widget.node()->Box();
}

}  // namespace

void WindowSizeAdjuster::Bind(Binder& binder) {
    BIND_FIELDS(binder, label);
    binder.Read(margin, "margin", Bounds::length);
}

Routine WindowSizeAdjuster::Start() {
    co_yield WaitForSeconds(0.1f);
    // The width gets 2 more than the height: a text of 100.6 by 20.3 with margin 8 gives 110 by
    // 28.
    node()->size = glm::floor(label->PrintedSize()) + Vec2(margin + 2, margin);
}

void WindowSizeAdjusterForText::Bind(Binder& binder) {
    BIND_FIELDS(binder, targetText);
    binder.Read(marginX, "marginX", Bounds::length);
    binder.Read(marginY, "marginY", Bounds::length);
}

void WindowSizeAdjusterForText::Update() {
    if (targetText) node()->size = glm::floor(targetText->PrintedSize()) + Vec2(marginX, marginY);
}

void WindowCursorAdjust::Bind(Binder& binder) {
    Binder(binder.element, node()->Parent()).Bind(targetText, "targetText");
}

Routine WindowCursorAdjust::Start() {
    node()->position = {std::floor(targetText->PrintedSize().x / 2), 0, 0};
    return {};
}

void CenterAlignment::Bind(Binder& binder) {
    binder.Read(arrangement, "arrangement", {"Horizontal", "Vertical"});
}

void CenterAlignment::Update() {
    // Measuring in the node's own space keeps its position out of the result, so the move below
    // doesn't alter the next frame's measure and the node doesn't drift.
    const Affine toLocal = node()->WorldTransform().Inverse();
    std::optional<Rect> bounds;
    for (Widget* widget : node()->GetComponentsInChildren<Widget>()) {
        if (!widget->IsLive()) continue;
        const Rect extent = (toLocal * widget->node()->WorldTransform()).Bounds(Extent(*widget));
        // The first extent is united with itself, so the origin isn't drawn into the bounds.
        bounds = extent.Unite(bounds.value_or(extent));
    }
    // Relies on the order of the enum: Horizontal is 0, for x, and Vertical is 1, for y.
    const int axis = static_cast<int>(arrangement);
    // Content from -20 to 61 has its centre at 20.5, which puts the node at -20. With no live
    // widget the node stays where it is.
    if (bounds) node()->position[axis] = std::trunc(-bounds->Center()[axis]);
}

void AlignAfterLabel::Bind(Binder& binder) {
    Binder(binder.element, node()->Parent()).Bind(frontObject, "frontObject");
    binder.Read(margin, "margin", Bounds::signedLength);
}

Routine AlignAfterLabel::Start() {
    // Counts the widget's width but not its position: 80.7 with margin 4 gives 84.
    node()->position.x = margin + std::floor(Extent(*frontObject).Size().x);
    return {};
}

}  // namespace Ombrisel2
