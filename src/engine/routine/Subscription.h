#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Handle.h"

namespace Ombrisel2 {

class Component;

/// An action that runs every frame in which its owner is live, until it is disposed of or the owner is gone.
class Subscription : public Object {
public:
    /// `poll` gives false when it has no more to do.
    Subscription(Component* owner, std::function<bool()> poll);

    void Dispose() { disposed = true; }

private:
    friend class SubscriptionList;

    Handle<Component> owner;
    std::function<bool()> poll;
    bool disposed = false;
};

/// Subscriptions that end together.
class SubscriptionGroup {
public:
    SubscriptionGroup() = default;
    SubscriptionGroup(const SubscriptionGroup&) = delete;
    SubscriptionGroup& operator=(const SubscriptionGroup&) = delete;
    ~SubscriptionGroup() { Clear(); }

    void Add(Subscription* subscription) { members.emplace_back(subscription); }
    /// Disposes of every member; none runs again, not even later in this frame.
    void Clear();

private:
    std::vector<Handle<Subscription>> members;
};

/// All subscriptions of the run, polled in the order in which they were made.
class SubscriptionList {
public:
    Subscription* Add(Component* owner, std::function<bool()> poll);
    /// Those that are added meanwhile wait for the next frame.
    void Poll();

private:
    std::vector<std::unique_ptr<Subscription>> subscriptions;
};

}  // namespace Ombrisel2
