#pragma once
// The holders of items: whatever takes an item (the hands, a storage spot, a drop), tells that it picked one
// up, keeps one under a save key, or hands its item on. The player implements all four, so they live with
// it; items are defined above the player and are only named here.

#include <string>

#include "engine/core/Event.h"

namespace engine {
class Transform;
}

namespace MainGame::Items {

class Item;

class IItemsReciving {
public:
    virtual ~IItemsReciving() = default;
    // Where a received item sits; null for a holder that only lets items go.
    [[nodiscard]] virtual engine::Transform* ItemPoint() const = 0;
    // False leaves the item as it was.
    [[nodiscard]] virtual bool TryReceive(Item& item) = 0;
};

class IPickingUp {
public:
    virtual ~IPickingUp() = default;
    engine::Event<Item&> OnPickup;

protected:
    IPickingUp() = default;
    // A copied holder (a cloned scene component) starts without listeners.
    IPickingUp(const IPickingUp& /*other*/) {}
    IPickingUp& operator=(const IPickingUp&) = delete;
};

class IItemStoring : public virtual IItemsReciving, public virtual IPickingUp {
public:
    [[nodiscard]] virtual Item* HeldItem() const = 0;
    // The holder's key in the items record.
    [[nodiscard]] virtual std::string Id() const = 0;
    virtual void DropItem(float force) = 0;
};

class IItemsTransmitting : public virtual IItemsReciving {
public:
    // Gives the held item to `receiver`; false when it refuses (this holder keeps the item).
    [[nodiscard]] virtual bool TryHandOverTo(IItemsReciving& receiver) = 0;
};

}  // namespace MainGame::Items
