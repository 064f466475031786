/*
 * Ties callbacks to a holder's events for as long as the subscription object keeps its
 * connections. Constructors store the callbacks before connecting, and Unsubscribe resets the
 * connections.
 */
#include "game/items/StoragePointSubscriptions.h"

#include <utility>

#include "game/items/StoragePoint.h"

namespace Extensions::Event {

using MainGame::Items::Item;
using MainGame::Items::StoragePoint;

StoringPickUpSubscriptions::StoringPickUpSubscriptions(MainGame::Items::IItemStoring& storing,
                                                       std::function<void(Item&)> action)
    : _action(std::move(action)) {
    // The handler captures this object's address, so the object must stay in place while
    // connected. The stored action must not be empty, since calling an empty std::function throws.
    _onPickup = storing.OnPickup.Connect([this](Item& item) { _action(item); });
}

void StoringPickUpSubscriptions::Unsubscribe() {
    _onPickup.Reset();
}

StoragePointSubscriptions::StoragePointSubscriptions(StoragePoint& storagePoint,
                                                     std::function<void(Item&)> pickUp,
                                                     std::function<void(StoragePoint&, Item&)> drop)
    : _pickUp(std::move(pickUp)), _drop(std::move(drop)) {
    _onPickup = storagePoint.OnPickup.Connect([this](Item& item) { _pickUp(item); });
    _onDrop = storagePoint.OnDrop.Connect([this](StoragePoint& spot, Item& item) { _drop(spot, item); });
}

void StoragePointSubscriptions::Unsubscribe() {
    _onPickup.Reset();
    _onDrop.Reset();
}

}  // namespace Extensions::Event
