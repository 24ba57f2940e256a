/*
 * Polls the subscriptions of live owners and frees those that are finished, while a group holds
 * only handles, so that it can end several that the list owns.
 */
#include "engine/routine/Subscription.h"

#include "engine/scene/Component.h"

namespace Ombrisel2 {

Subscription::Subscription(Component* owner, std::function<bool()> poll)
    : owner(owner), poll(std::move(poll)) {}

void SubscriptionGroup::Clear() {
    for (const Handle<Subscription>& member : members) {
        if (member) member->Dispose();
    }
    members.clear();
}

Subscription* SubscriptionList::Add(Component* owner, std::function<bool()> poll) {
    return subscriptions.emplace_back(std::make_unique<Subscription>(owner, std::move(poll))).get();
}

void SubscriptionList::Poll() {
    // A poll may add to the vector and make it reallocate, so the loop goes by index, and `each`
    // refers to the heap object, which stays put.
    for (size_t i = 0, count = subscriptions.size(); i < count; ++i) {
        Subscription& each = *subscriptions[i];
        if (!each.disposed && each.owner && each.owner->IsLive() && !each.poll()) each.Dispose();
    }
    std::erase_if(subscriptions, [](const auto& each) { return each->disposed || !each->owner; });
}

}  // namespace Ombrisel2
