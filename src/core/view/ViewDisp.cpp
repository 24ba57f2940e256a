/*
 * Checks the node's position against an enlarged screen rectangle and switches things only when it
 * crosses that edge.
 */
#include "core/view/ViewDisp.h"

#include "core/view/MainCamera.h"

namespace Ombrisel2 {
namespace {

constexpr Vec2 margin{192, 128};

}  // namespace

void ViewDisp::Update() {
    if (!MainCamera::instance()) return;
    if (timer > 0) {
        --timer;
        return;
    }
    // The margin counts once per side, hence the doubling: 192 more at left and right, 128 above
    // and below.
    const bool inside = Rect::Centered(screenSize + 2.0f * margin).Contains(node()->WorldPosition());
    if (std::exchange(cutActive, inside) != inside) Show(inside);
}

void ViewDisp::Show(bool inside) {
    if (root) root->SetEnabled(inside);
    if (inside) {
        // The exchange empties the list, so the next exit starts afresh.
        for (Node* child : std::exchange(switchedOff, {})) {
            if (child) child->SetActive(true);
        }
        return;
    }
    for (Node* child : node()->Children()) {
        if (!child->IsActive()) continue;
        switchedOff.emplace_back(child);
        child->SetActive(false);
    }
}

}  // namespace Ombrisel2
