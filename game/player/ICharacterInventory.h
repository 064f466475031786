#pragma once
// The player's hands as the player facade uses them: one held item at a time, taken, dropped, thrown,
// handed over, destroyed, hidden and shown. The hands themselves (CharacterInventory) belong to the items
// area, above this one, which alone sees items whole.

#include "engine/core/Event.h"
#include "game/player/IItemStoring.h"
#include "game/player/PickedItemData.h"

namespace MainGame::Interaction {
class InteractableEntity;
class IThrowable;
}  // namespace MainGame::Interaction

namespace MainGame::Character {

class ICharacterInventory : public virtual Items::IItemsTransmitting, public virtual Items::IItemStoring {
public:
    // Raised with the item the hands let go (dropped, thrown, handed over, destroyed, or a consumable
    // passed on to the backpack).
    engine::Event<Items::Item&> OnDrop;

    [[nodiscard]] virtual const PickedItemData& HeldItemData() const = 0;
    // With the player data's drop force.
    virtual void DropItem() = 0;
    using IItemStoring::DropItem;
    virtual void ThrowItem(Interaction::IThrowable& throwable) = 0;
    virtual void ShowItem() = 0;
    virtual void HideItem() = 0;
    virtual void DestroyItem() = 0;
    // The item as an interactable (its entity data, its components); the player sees items only by name.
    [[nodiscard]] virtual Interaction::InteractableEntity* Entity(Items::Item& item) const = 0;

protected:
    ICharacterInventory() = default;
    ICharacterInventory(const ICharacterInventory&) = delete;
    ICharacterInventory& operator=(const ICharacterInventory&) = delete;
};

}  // namespace MainGame::Character
