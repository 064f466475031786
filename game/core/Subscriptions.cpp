/*
 * Collects subscriptions so that an owner can release them together. Both collections walk a copy
 * and drop elements only after the walk, so after an exception a retry calls the earlier ones
 * again. A collection is itself a subscription, so collections can nest.
 */
#include "game/core/Subscriptions.h"

#include <algorithm>

#include "engine/core/Exception.h"

namespace MainGame::Events {

Subscriptions::Subscriptions(std::vector<SubscriptionPtr> list) : subscriptions(std::move(list)) {}

Subscriptions::Subscriptions(const std::vector<std::vector<SubscriptionPtr>>& groups) {
    for (const auto& group : groups) Add(group);
}

Subscriptions& Subscriptions::Add(SubscriptionPtr subscription) {
    subscriptions.push_back(std::move(subscription));
    return *this;
}

Subscriptions& Subscriptions::Add(const std::vector<SubscriptionPtr>& list) {
    subscriptions.insert(subscriptions.end(), list.begin(), list.end());
    return *this;
}

void Subscriptions::UnsubscribeAll() {
    // A copy: an element may add to this collection while it unsubscribes.
    auto current = subscriptions;
    for (auto& subscription : current) subscription->Unsubscribe();
    // Removes only as many as were walked: with 3 copied and 1 appended meanwhile, the first 3 go
    // and the new one stays subscribed. The min keeps the range valid if an element has shortened
    // the list.
    subscriptions.erase(
        subscriptions.begin(),
        subscriptions.begin() + static_cast<std::ptrdiff_t>(std::min(current.size(), subscriptions.size())));
}

ChangeableSubscriptions& ChangeableSubscriptions::Add(const std::string& key, SubscriptionPtr subscription) {
    auto found =
        std::find_if(_subscriptions.begin(), _subscriptions.end(), [&](auto& e) { return e.first == key; });
    // Checked before the append, so a refused key leaves the collection unchanged.
    if (found != _subscriptions.end())
        throw engine::ArgumentException("An item with the same key has already been added. Key: " + key);
    _subscriptions.emplace_back(key, std::move(subscription));
    return *this;
}

void ChangeableSubscriptions::Unsubscribe(const std::string& key) {
    auto found =
        std::find_if(_subscriptions.begin(), _subscriptions.end(), [&](auto& e) { return e.first == key; });
    if (found == _subscriptions.end())
        throw engine::KeyNotFoundException("The given key '" + key + "' was not present in the dictionary.");
    // The key stays taken, and UnsubscribeAll will call this entry again, so its Unsubscribe must
    // tolerate a second call.
    found->second->Unsubscribe();
}

void ChangeableSubscriptions::UnsubscribeAll() {
    auto current = _subscriptions;
    for (auto& entry : current) entry.second->Unsubscribe();
    _subscriptions.clear();
}

}  // namespace MainGame::Events
