#pragma once
// The player's hand inventory as the player facade uses it (one held item at a time).

#include "engine/core/Event.h"
#include "game/player/Item.h"

namespace MainGame::Character {

class ICharacterInventory {
public:
    virtual ~ICharacterInventory() = default;
    engine::Event<Items::Item&> OnPickup;
    engine::Event<Items::Item&> OnDrop;

    [[nodiscard]] virtual Items::Item* HeldItem() const = 0;
    [[nodiscard]] virtual bool TryReceive(Items::Item& item) = 0;
    virtual void DropItem() = 0;
    virtual void DropItem(float force) = 0;
    virtual void ShowItem() = 0;
    virtual void HideItem() = 0;
    virtual void DestroyItem() = 0;
};

}  // namespace MainGame::Character
