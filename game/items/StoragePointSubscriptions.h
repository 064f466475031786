/*
 * Declares two ISubscription types that each own their callbacks together with the event
 * connections that call them, so one Unsubscribe ends the whole link.
 */
#pragma once
// Subscriptions to item holders (see game/core/Subscriptions.h): a holder's pick-ups, and a storage spot's
// pick-ups and drops.

#include <functional>

#include "engine/core/Event.h"
#include "game/core/Subscriptions.h"

namespace MainGame::Items {
class IItemStoring;
class Item;
class StoragePoint;
}  // namespace MainGame::Items

namespace Extensions::Event {

class StoringPickUpSubscriptions final : public MainGame::Events::ISubscription {
public:
    StoringPickUpSubscriptions(MainGame::Items::IItemStoring& storing,
                               std::function<void(MainGame::Items::Item&)> action);
    void Unsubscribe() override;

private:
    std::function<void(MainGame::Items::Item&)> _action;
    // Declared after the action and so destroyed before it: the callback still exists while the
    // connection is being torn down.
    engine::Subscription _onPickup;
};

class StoragePointSubscriptions final : public MainGame::Events::ISubscription {
public:
    StoragePointSubscriptions(
        MainGame::Items::StoragePoint& storagePoint, std::function<void(MainGame::Items::Item&)> pickUp,
        std::function<void(MainGame::Items::StoragePoint&, MainGame::Items::Item&)> drop);
    // OnPickup, then OnDrop.
    void Unsubscribe() override;

private:
    std::function<void(MainGame::Items::Item&)> _pickUp;
    std::function<void(MainGame::Items::StoragePoint&, MainGame::Items::Item&)> _drop;
    // Both connections follow the callbacks in declaration order, so destruction takes OnDrop's
    // first, then OnPickup's, and the callbacks last.
    engine::Subscription _onPickup;
    engine::Subscription _onDrop;
};

}  // namespace Extensions::Event
