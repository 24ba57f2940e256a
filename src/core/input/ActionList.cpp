/*
 * Keeps back-key handlers by unique name, newest last, and ties each BackHandler's entry to its
 * owner's lifetime.
 */
#include "core/input/ActionList.h"

#include <algorithm>

namespace Ombrisel2 {

bool ActionList::SetAction(std::string name, ActionRetBool action) {
    if (std::ranges::find(actions, name, &Entry::name) != actions.end()) return false;
    actions.push_back({std::move(name), std::move(action)});
    return true;
}

void ActionList::EraseAction(std::string_view name) {
    std::erase_if(actions, [&](const Entry& entry) { return entry.name == name; });
}

ActionList::ActionRetBool ActionList::GetAction(std::string_view name) const {
    const auto found = std::ranges::find(actions, name, &Entry::name);
    // Returned by value, so the caller's function survives even if running it erases the entry.
    return found == actions.end() ? nullptr : found->action;
}

ActionList::ActionRetBool ActionList::GetLastAction() const {
    return actions.empty() ? nullptr : actions.back().action;
}

void BackHandler::Set(std::string newName, ActionList::ActionRetBool action) {
    ActionList* live = *ActionList::live;
    if (!live || !live->SetAction(newName, std::move(action))) return;
    // The old entry goes only once the new one is accepted, and before name is overwritten, since
    // Erase looks it up by that name.
    if (newName != name) Erase();
    list = live;
    name = std::move(newName);
}

void BackHandler::Erase() {
    // Clearing the handle first makes a second call, such as the destructor's, do nothing.
    if (ActionList* owner = std::exchange(list, nullptr)) owner->EraseAction(name);
}

}  // namespace Ombrisel2
