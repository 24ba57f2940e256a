#include "core/input/ClickAction.h"

#include <ranges>
#include <vector>

#include "engine/base/RunStatic.h"
#include "engine/base/Time.h"

namespace Ombrisel2 {
namespace {

/// The buttons that have a shortcut, in the order in which they were given it.
RunStatic<std::vector<Handle<ClickAction>>> shortcuts;
/// A frame has one key release at most. Once it is used, a button that its action uncovers must not see it.
RunStatic<int64_t> lastShortcutFrame{-1};

}  // namespace

void ClickAction::SetShortcutKey(Key key) {
    shortcutKey = key;
    std::erase_if(*shortcuts, [this](const ClickAction* other) { return !other || other == this; });
    if (key != Key::None) shortcuts->emplace_back(this);
}

bool ClickAction::IsFrontmost() const {
    for (const ClickAction* other : *shortcuts | std::views::reverse) {
        if (other && other->IsLive() && other->shortcutKey == shortcutKey) return other == this;
    }
    return false;
}

void ClickAction::Update() {
    if (!Input::WasKeyReleased(shortcutKey) || *lastShortcutFrame == Time::Frame() || !IsFrontmost()) return;
    lastShortcutFrame = Time::Frame();
    OnClick();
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
    relay->SetShortcutKey(shortcutKey);
    return relay;
}

}  // namespace Ombrisel2
