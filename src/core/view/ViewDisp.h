#pragma once

#include <vector>

#include "engine/anim/SpriteAnim.h"

namespace Ombrisel2 {

/// Switches its node's children and animation off while the node is well outside the screen.
class ViewDisp : public Component {
public:
    void Awake() override { root = node()->GetComponent<SpriteAnim>(); }
    void Update() override;

private:
    void Show(bool inside);

    Handle<SpriteAnim> root;
    bool cutActive = true;
    int timer = 2;
    /// Only these come back: a part that was hidden anyway stays hidden.
    std::vector<Handle<Node>> switchedOff;
};

}  // namespace Ombrisel2
