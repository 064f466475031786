/*
 * Moves one item at a time in and out of the player's hands and keeps the storage, the held-item
 * data and the pickup and drop events in step. Drops and throws both go through Release, which
 * gives PushAim a closure with the actual push and then hands the item to the drop receiver by way
 * of TryHandOverTo. That closure may run later, so it captures values and weak references instead
 * of this object.
 */
#include "game/items/CharacterInventory.h"

#include <utility>

#include "engine/core/NotNull.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/game_state/data/PlayerData.h"
#include "game/interaction/IThrowable.h"
#include "game/items/Backpack.h"
#include "game/items/IBackpackPlacing.h"
#include "game/items/Item.h"

namespace MainGame::Items {

CharacterInventory::CharacterInventory(std::shared_ptr<Backpack> backpack, engine::Transform* itemPoint,
                                       engine::Transform* cameraPoint,
                                       std::shared_ptr<const Data::Characters::PlayerData> data)
    : _backpack(engine::NotNull(std::move(backpack), "backpack")),
      _data(engine::NotNull(std::move(data), "data")),
      _pushAim(std::make_shared<PushAim>(itemPoint, cameraPoint, 10.0f, 1.25f, 0.15f)),
      _storage(itemPoint, StorageType::Hands, _data->AnimationDuration(), "Overlay") {}

bool CharacterInventory::TryReceive(Item& item) {
    if (&item == HeldItem()) return false;
    if (auto* placing = dynamic_cast<IBackpackPlacing*>(&item)) {
        // Both events receive a reference to the item, so its object is destroyed only after the
        // listeners have run.
        OnPickup.Invoke(item);
        _backpack->AddItem(*placing);
        OnDrop.Invoke(item);
        engine::Destroy(item.gameObject());
        return true;
    }
    // The old item is let go before the storage is asked about the new one. If the storage then
    // refuses, the result is false and the old item is not taken back.
    DropItem();
    if (!_storage.TryReceive(item)) return false;
    _heldItemData.SetItem(&item);
    OnPickup.Invoke(item);
    return true;
}

void CharacterInventory::DropItem() {
    DropItem(_data->DropForce());
}

void CharacterInventory::DropItem(float force) {
    Release([force](Item& item, const PushAim& aim) {
        item.ToDefaultState();
        item.Push(aim.GetPushDirection(item) * force);
    });
}

void CharacterInventory::ThrowItem(Interaction::IThrowable& throwable) {
    // The push can run after this call has returned, when the throwable may be gone. The reference
    // is resolved again inside the closure, and without a throwable the item only returns to its
    // default state.
    engine::Ref<Interaction::IThrowable> thrown(throwable);
    Release([thrown](Item& item, const PushAim& aim) {
        item.ToDefaultState();
        if (Interaction::IThrowable* throwable = thrown.Get())
            throwable->Throw(aim.GetPushDirection(item) * throwable->Force());
    });
}

void CharacterInventory::Release(const std::function<void(Item&, const PushAim&)>& push) {
    Item* item = HeldItem();
    if (!item) return;
    // The push may wait for the move out of a wall: it holds what it needs, not the hands.
    engine::Ref<Item> released(item);
    std::shared_ptr<const PushAim> aim = _pushAim;
    _pushAim->Push(
        item,
        [released, aim, push] {
            if (Item* target = released.Get()) push(*target, *aim);
        },
        _data->WallDropDuration());
    (void)TryHandOverTo(_itemsDrop);
}

bool CharacterInventory::TryHandOverTo(IItemsReciving& receiver) {
    Item* item = HeldItem();
    if (!item) return false;
    // Taken before the handover because the receiver may destroy the item. OnDrop is then skipped,
    // but the held-item data is still cleared.
    engine::Ref<Item> handed(item);
    if (!_storage.TryHandOverTo(receiver)) return false;
    // Listeners run before the data is cleared, so they can still read HeldItemData for the item
    // that was let go.
    if (Item* dropped = handed.Get()) OnDrop.Invoke(*dropped);
    _heldItemData.Clear();
    return true;
}

void CharacterInventory::DestroyItem() {
    Item* item = HeldItem();
    if (!item) return;
    // The storage lets go last, so during OnDrop the item still exists and HeldItem() still
    // returns it.
    OnDrop.Invoke(*item);
    _heldItemData.Clear();
    _storage.DestroyItem();
}

void CharacterInventory::ShowItem() {
    if (Item* item = HeldItem()) item->gameObject().SetActive(true);
}

void CharacterInventory::HideItem() {
    if (Item* item = HeldItem()) item->gameObject().SetActive(false);
}

Interaction::InteractableEntity* CharacterInventory::Entity(Item& item) const {
    return &item;
}

}  // namespace MainGame::Items
