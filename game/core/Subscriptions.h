#pragma once
// Subscription objects: the constructor adds handlers to a source's events, Unsubscribe() removes exactly
// those again (a second call is harmless). Owners keep them in a collection and release it once when they
// are disabled or disposed.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace MainGame::Events {

class ISubscription {
public:
    virtual ~ISubscription() = default;
    virtual void Unsubscribe() = 0;
};

using SubscriptionPtr = std::shared_ptr<ISubscription>;

class Subscriptions final : public ISubscription {
public:
    Subscriptions() = default;
    explicit Subscriptions(std::vector<SubscriptionPtr> subscriptions);
    explicit Subscriptions(const std::vector<std::vector<SubscriptionPtr>>& groups);

    Subscriptions& Add(SubscriptionPtr subscription);
    Subscriptions& Add(const std::vector<SubscriptionPtr>& subscriptions);

    // Unsubscribes every element in order, then empties the list. When one fails the walk stops, the error
    // reaches the caller and the list is left as it was.
    void UnsubscribeAll();
    [[nodiscard]] std::size_t Count() const { return subscriptions.size(); }

private:
    void Unsubscribe() override { UnsubscribeAll(); }
    std::vector<SubscriptionPtr> subscriptions;
};

// Subscriptions by key, so that one can be released early.
class ChangeableSubscriptions final : public ISubscription {
public:
    // A key already present is refused with ArgumentException.
    ChangeableSubscriptions& Add(const std::string& key, SubscriptionPtr subscription);
    // Unsubscribes the entry, which stays; an unknown key throws KeyNotFoundException.
    void Unsubscribe(const std::string& key);
    // Every entry in the order it was added, then the collection is emptied (not on failure).
    void UnsubscribeAll();
    [[nodiscard]] std::size_t Count() const { return _subscriptions.size(); }

private:
    void Unsubscribe() override { UnsubscribeAll(); }
    // Insertion order is the enumeration order the owners rely on.
    std::vector<std::pair<std::string, SubscriptionPtr>> _subscriptions;
};

}  // namespace MainGame::Events
