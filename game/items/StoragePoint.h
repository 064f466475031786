#pragma once
// A place in a location that holds one item: a shelf or hook, a basket section, the workbench's slots and
// tray, puzzle spots. With the hands full the player lays the item onto an empty spot; with empty hands
// takes it off a full one. Every interaction first plays `_startInteraction`; a full spot never swaps with
// the hands. The spot shows its item's name and icon, tells when an item arrives (OnHeldItemChanged, then
// OnPickup) or leaves (OnHeldItemChanged, then OnDrop), and is the item's key in the save (`Id`).
//
//   {"type": "StoragePoint", "_storageType": "Basket", "_itemsPoint": "Shelf/Point", "_isUniqueId": false,
//    "_id": "demo-shelf", "_animationDuration": 0.4, "_startInteraction": [...]}
//
// The spot stays usable while unavailable (CanInteract is always true): a basket drives its sections
// directly whatever the player aims at.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/UniqueId.h"
#include "game/core/events/IEvent.h"
#include "game/game_state/data/PlayerData.h"
#include "game/interaction/EnvironmentInteraction.h"
#include "game/items/IHintIgnore.h"
#include "game/items/IInteractableCollecting.h"
#include "game/items/StorageType.h"
#include "game/player/IItemStoring.h"

namespace engine {
class Transform;
}  // namespace engine

namespace MainGame::Items {

class Item;
class ItemsDrop;
class ItemsStorage;
class PushAim;

class StoragePoint : public Interaction::EnvironmentInteraction,
                     public IItemStoring,
                     public IInteractableCollecting {
public:
    HUSH_CLONABLE(StoragePoint)
    static void Describe(engine::Fields<StoragePoint>& f);

    StoragePoint();
    // Copies the editor data; listeners and the held item stay with the original.
    StoragePoint(const StoragePoint& other);
    ~StoragePoint() override;

    // Raised after the item left, with the spot and the item.
    engine::Event<StoragePoint&, Item&> OnDrop;

    // Called by the container: builds the spot's holder, drop and aim (the spot itself is the aim origin).
    void Construct(std::shared_ptr<const Data::Characters::PlayerData> data);

    // The held item's entity data while the spot holds one, else the spot's own.
    [[nodiscard]] const IEntityData* Data() const override;
    [[nodiscard]] Item* HeldItem() const override;
    [[nodiscard]] engine::Transform* ItemPoint() const override;
    [[nodiscard]] Items::StorageType StorageType() const { return _storageType; }
    // The unique-id component's id with `_isUniqueId`, else `_id`.
    [[nodiscard]] std::string Id() const override;

    [[nodiscard]] bool CanTakeItem(const Character::Player& actor) const;
    [[nodiscard]] bool CanHandOver(const Character::Player& actor) const;

    // False for an item IsItemInvalid refuses, a full spot, or an item without a pose for `_storageType`.
    [[nodiscard]] bool TryReceive(Item& item) override;
    // Gives the held item to `receiver`; false (keeping it) when the spot is empty or the receiver refuses.
    [[nodiscard]] bool TryHandOverTo(IItemsReciving& receiver);
    // Lets the item go along the spot's forward with `force` (brought back first when it starts inside a
    // wall); OnDrop is raised before it flies. Nothing when empty.
    void DropItem(float force) override;
    // Destroys the held item, raising no event.
    void Destroyitem();
    void InvokeStartInteractionEvents();

    // Tests and tools (the editor fills these).
    void SetItemsPoint(engine::Transform* point);
    void SetStorageType(Items::StorageType type) { _storageType = type; }
    void SetId(std::string id) { _id = std::move(id); }
    void SetStartInteraction(Events::EventList events) { _startInteraction = std::move(events); }

protected:
    // Every item is acceptable here.
    [[nodiscard]] virtual bool IsItemInvalid(const Item* /*item*/) const { return false; }
    // After an item arrived or left, before OnPickup or OnDrop.
    virtual void OnHeldItemChanged() {}

    void OnInteract(Character::Player& actor) override;
    [[nodiscard]] bool CanInteract() const override { return true; }
    void OnCloned(const engine::CloneMap& map) override;

private:
    Items::StorageType _storageType = Items::StorageType::Hands;
    engine::Ref<engine::Transform> _itemsPoint;
    bool _isUniqueId = false;
    engine::Ref<engine::UniqueId> _uniqueid;
    std::string _id;
    float _animationDuration = 0.3f;
    Events::EventList _startInteraction;
    std::unique_ptr<ItemsDrop> _itemsDrop;
    std::unique_ptr<PushAim> _pushAim;
    std::unique_ptr<ItemsStorage> _storage;
    std::shared_ptr<const Data::Characters::PlayerData> _playerData;
};

// A section of a basket: refuses only a missing item, and never selects a hint.
class BasketSection final : public StoragePoint, public Hints::IHintIgnore {
public:
    HUSH_CLONABLE(BasketSection)
    static void Describe(engine::Fields<BasketSection>& f) { f.Base<StoragePoint>(); }

    BasketSection() = default;
    BasketSection(const BasketSection& other) : IPickingUp(other), StoragePoint(other) {}

protected:
    [[nodiscard]] bool IsItemInvalid(const Item* item) const override { return item == nullptr; }
};

}  // namespace MainGame::Items
