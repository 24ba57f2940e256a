/*
 * Keeps one offset along the chosen axis and moves the content by it. A drag changes the offset at
 * once, while the wheel, the end of a drag and ScrollTo set a target that Animate approaches frame
 * by frame. Movement goes through SetOffset, which places the content relative to the home
 * position that Bind reads.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/layout/Binder.h"

namespace Ombrisel2 {
namespace {

/// The share of the remaining way that a glide covers each frame.
constexpr float glideRate = 0.16f;
/// A fling carries on as far as its last speed would take it in this many frames.
constexpr float flingFrames = 10;
constexpr float wheelStep = 56;
/// How much of a drag counts beyond either end.
constexpr float overdrag = 0.35f;

// Needs at least one stop: for an empty list it gives 0, which is no valid index.
size_t NearestStop(const std::vector<float>& stops, float offset) {
    return std::ranges::min_element(stops, {}, [&](float stop) { return std::abs(stop - offset); }) -
           stops.begin();
}

}  // namespace

void ScrollView::JumpTo(float newOffset) {
    target.reset();
    SetOffset(newOffset);
}

void ScrollView::ScrollTo(float newOffset) {
    target = std::clamp(newOffset, 0.0f, MaxOffset());
    // The target snaps to the nearest child only after clamping, so a long fling lands on the last
    // stop.
    if (const std::vector<float> stops = Stops(); centerOnChild && !stops.empty()) {
        target = stops[NearestStop(stops, *target)];
    }
}

void ScrollView::Bind(Binder& binder) {
    READ_FIELDS(binder, vertical, centerOnChild);
    BIND_FIELDS(binder, content);
    if (content) home = content->position;
}

void ScrollView::Animate() {
    if (dragging) {
        // Taking the movement out lets a frame without any slow the fling: a speed of 10 falls to
        // 6.
        speed = glm::mix(speed, std::exchange(draggedThisFrame, 0.0f), 0.4f);
    } else if (target && std::abs(*target - offset) < 0.25f) {
        // JumpTo clears the target too, which is what makes IsMoving turn false.
        JumpTo(*target);
    } else if (target) {
        SetOffset(glm::mix(offset, *target, glideRate));
    }
}

bool ScrollView::OnDrag(Vec2 worldDelta) {
    if (!std::exchange(dragging, true)) speed = draggedThisFrame = 0;
    float move = -Along(node()->WorldTransform().Inverse().Direction(worldDelta));
    if (offset < 0 || offset > MaxOffset()) move *= overdrag;
    draggedThisFrame += move;
    // Not clamped, so the content can be pulled past an end; the ScrollTo in OnDragEnd brings it
    // back.
    JumpTo(offset + move);
    return true;
}

void ScrollView::OnDragEnd() {
    dragging = false;
    ScrollTo(offset + speed * flingFrames);
}

bool ScrollView::OnWheel(float notches) {
    // Counting from the target lets quick notches add up: two of them from rest ask for 112 units,
    // not a little over 56.
    const float from = target.value_or(offset);
    const std::vector<float> stops = Stops();
    if (!centerOnChild || stops.empty()) {
        ScrollTo(from - notches * wheelStep);
    } else {
        const int next = static_cast<int>(NearestStop(stops, from)) + (notches > 0 ? -1 : 1);
        ScrollTo(stops[std::clamp(next, 0, static_cast<int>(stops.size()) - 1)]);
    }
    return true;
}

std::vector<float> ScrollView::Stops() const {
    std::vector<float> stops;
    for (const Node* child : content->Children()) {
        if (child->IsActive()) stops.push_back(Along(child->position));
    }
    std::ranges::sort(stops);
    return stops;
}

float ScrollView::MaxOffset() const {
    float most = 0;
    for (const Node* child : content->Children()) {
        if (!child->IsActive()) continue;
        // Positions are middles, hence the halves: with home at 0, a child 100 wide at 400 in a
        // view 300 wide gives 400 - 100 = 300.
        const float beyondView = Along(home) + (child->size - node()->size)[vertical ? 1 : 0] / 2;
        most = std::max(most, Along(child->position) + (centerOnChild ? 0 : beyondView));
    }
    return most;
}

void ScrollView::SetOffset(float newOffset) {
    offset = newOffset;
    content->position = Vec3(home + (vertical ? Vec2(0, offset) : Vec2(-offset, 0)), content->position.z);
}

}  // namespace Ombrisel2
