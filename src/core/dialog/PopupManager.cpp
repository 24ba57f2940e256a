/*
 * Tracks the open pop-ups and opens queued requests while there are none. A Popup adds itself in
 * Awake and removes itself in OnDestroy, and Update holds the queue back in between.
 */
#include "core/dialog/PopupManager.h"

#include <algorithm>

#include "core/input/Flick.h"
#include "core/screen/CreatePrefab.h"

namespace Ombrisel2 {

void PopupManager::Add(Node* popup) {
    popupWindow.emplace_back(popup);
    Flick::Pause(true, Flick::PauseType::Default);
}

void PopupManager::Remove(const Node* popup) {
    // Handles whose node is gone are dropped too, as a leftover would keep IsPopup() true and
    // block the queue.
    std::erase_if(popupWindow, [&](const Node* open) { return !open || open == popup; });
    Flick::Pause(false, Flick::PauseType::Default);
}

bool PopupManager::IsPopup(std::string_view name) const {
    return std::ranges::any_of(popupWindow, [&](const Node* open) { return open && open->name == name; });
}

void PopupManager::Show(std::string prefabKey, std::function<void()> action) {
    queue.push_back({std::move(prefabKey), std::move(action)});
    Update();
}

void PopupManager::Update() {
    if (IsPopup() || queue.empty()) return;
    const Request request = std::move(queue.front());
    // Popped before creation, so a template that yields no node is dropped, not retried.
    queue.pop_front();
    Node* popup = CreatePrefab::CreateMenu(request.prefabKey);
    if (!popup) return;
    popup->name = request.prefabKey;
    if (request.action) request.action();
}

}  // namespace Ombrisel2
