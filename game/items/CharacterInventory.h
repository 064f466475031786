#pragma once
// The player's hands: at most one item, held in front of the camera. They take items (picked up, handed
// over by a spot, given), pass backpack consumables on to the backpack, drop the held item along the aim,
// throw a throwable one, hand it to another holder, destroy it for a target that consumes it, and hide or
// show it. The holding itself is an ItemsStorage of kind Hands on the layer "Overlay".

#include <memory>
#include <string>

#include "game/items/ItemsStorage.h"
#include "game/items/PushAim.h"
#include "game/player/ICharacterInventory.h"

namespace engine {
class Transform;
}

namespace MainGame::Data::Characters {
class PlayerData;
}

namespace MainGame::Items {

class Backpack;

class CharacterInventory final : public Character::ICharacterInventory {
public:
    // One per player scene, with the player's item point and camera point (scene objects that outlive it).
    CharacterInventory(std::shared_ptr<Backpack> backpack, engine::Transform* itemPoint,
                       engine::Transform* cameraPoint,
                       std::shared_ptr<const Data::Characters::PlayerData> data);

    [[nodiscard]] engine::Transform* ItemPoint() const override { return _storage.ItemPoint(); }
    [[nodiscard]] Item* HeldItem() const override { return _storage.HeldItem(); }
    [[nodiscard]] std::string Id() const override { return "PlayerInventory"; }
    [[nodiscard]] const Character::PickedItemData& HeldItemData() const override { return _heldItemData; }

    // False for the item already held. A backpack consumable: OnPickup, its charges to the backpack, OnDrop,
    // its object destroyed; true, and the hands keep what they hold. Any other item: the held one is dropped
    // first, then the item is taken when its preset has a pose for the hands (false otherwise), then
    // OnPickup.
    [[nodiscard]] bool TryReceive(Item& item) override;
    // With the player data's drop force.
    void DropItem() override;
    // Lets the held item go, pushed along the aim with `force` (from under the camera when it pokes into a
    // wall); OnDrop. Nothing with empty hands.
    void DropItem(float force) override;
    // As a drop, but the throwable throws the item along the aim with its own force.
    void ThrowItem(Interaction::IThrowable& throwable) override;
    // On success OnDrop and the held-item data cleared.
    [[nodiscard]] bool TryHandOverTo(IItemsReciving& receiver) override;
    // OnDrop, then the held item's object is destroyed. Nothing with empty hands.
    void DestroyItem() override;
    void ShowItem() override;
    void HideItem() override;
    [[nodiscard]] Interaction::InteractableEntity* Entity(Item& item) const override;

private:
    // Lets the held item go through the drop receiver once `push` has been arranged.
    void Release(const std::function<void(Item&, const PushAim&)>& push);

    std::shared_ptr<Backpack> _backpack;
    std::shared_ptr<const Data::Characters::PlayerData> _data;
    ItemsDrop _itemsDrop;
    // Shared with a push that waits for the move out of a wall.
    std::shared_ptr<PushAim> _pushAim;
    ItemsStorage _storage;
    Character::PickedItemData _heldItemData;
};

}  // namespace MainGame::Items
