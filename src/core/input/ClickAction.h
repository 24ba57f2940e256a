#pragma once

#include <functional>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace Ombrisel2 {

/// Relays the clicks and presses of its node's collider to code.
class ClickAction : public Component {
public:
    std::function<void()> action;
    /// Told true when a press begins and false when it ends.
    std::function<void(bool)> pressAction;

    /// The key's release counts as a click while the node is active. Of the active buttons that share a key,
    /// only the one that was given it last, and so is in front, gets the click.
    void SetShortcutKey(Key key);

    void Update() override;
    void OnClick() override;
    void OnPress(bool isDown) override;

private:
    bool IsFrontmost() const;

    Key shortcutKey = Key::None;
};

/// Gives a button its action, in place of any earlier one.
ClickAction* SetClick(Node* button, std::function<void()> action, Key shortcutKey = Key::None);

}  // namespace Ombrisel2
