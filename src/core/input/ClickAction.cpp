#include "core/input/ClickAction.h"

namespace Ombrisel2 {

void ClickAction::Update() {
    if (Input::WasKeyReleased(shortcutKey)) OnClick();
}

// Both run a copy, because an action may replace itself.
void ClickAction::OnClick() {
    if (const auto copy = action) copy();
}

void ClickAction::OnPress(bool isDown) {
    if (const auto copy = pressAction) copy(isDown);
}

ClickAction* SetClick(Node* button, std::function<void()> action, Key shortcutKey) {
    auto* relay = button->GetOrAddComponent<ClickAction>();
    relay->action = std::move(action);
    relay->shortcutKey = shortcutKey;
    return relay;
}

}  // namespace Ombrisel2
