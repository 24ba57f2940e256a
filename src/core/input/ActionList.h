#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/RunStatic.h"

namespace Ombrisel2 {

/// Named back-key handlers in the order of their addition; the newest gets the key.
class ActionList : public Object {
public:
    /// Tells whether it used the key.
    using ActionRetBool = std::function<bool()>;

    /// The list of the scene's navigation bar; empty in a scene without one.
    static inline RunStatic<Handle<ActionList>> live;

    /// A name that is already present keeps its handler and its place, and gives false.
    bool SetAction(std::string name, ActionRetBool action);
    void EraseAction(std::string_view name);
    /// Both give an empty function when there is no such handler.
    ActionRetBool GetAction(std::string_view name) const;
    ActionRetBool GetLastAction() const;
    void ClearAction() { actions.clear(); }
    int Count() const { return static_cast<int>(actions.size()); }

private:
    struct Entry {
        std::string name;
        ActionRetBool action;
    };

    std::vector<Entry> actions;
};

/// A screen's place on the live list. Kept as a member, it cannot outlive the screen that it calls.
class BackHandler {
public:
    BackHandler() = default;
    BackHandler(const BackHandler&) = delete;
    BackHandler& operator=(const BackHandler&) = delete;
    ~BackHandler() { Erase(); }

    /// Does nothing when there is no live list, or when another handler has the name.
    void Set(std::string name, ActionList::ActionRetBool action);
    void Erase();

private:
    Handle<ActionList> list;
    std::string name;
};

}  // namespace Ombrisel2
