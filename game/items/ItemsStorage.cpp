/*
 * Holds one item at a time at a fixed point. TryReceive takes an item in, and TryHandOverTo passes
 * it on to another receiver or keeps it. The item's preset for this storage type decides whether
 * it fits and where it sits.
 */
#include "game/items/ItemsStorage.h"

#include <utility>

#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "game/items/CollectAnimation.h"

namespace MainGame::Items {

ItemsStorage::ItemsStorage(engine::Transform* itemPoint, StorageType type, float animationDuration,
                           std::string receiveLayer, std::optional<float> collectAnimationDuration)
    : _itemPoint(itemPoint),
      _type(type),
      _animationDuration(animationDuration),
      _receiveLayer(std::move(receiveLayer)),
      _collectAnimationDuration(collectAnimationDuration) {}

bool ItemsStorage::TryReceive(Item& item) {
    if (_heldItem) return false;
    Utils::Transformation::TransformPoint point;
    // Checked before anything changes, so an item without a preset for this type is refused
    // untouched.
    if (!item.PositionPreset().TryGetPresetBy(_type, point)) return false;
    _heldItem = item;
    item.ToRetentionState();
    item.SetParent(_itemPoint.Get());
    item.SetLayer(engine::LayerMask::NameToLayer(_receiveLayer));
    if (auto* animation = item.GetComponent<Interaction::CollectAnimation>()) {
        // Without a duration of its own, the storage uses the overload that takes none.
        if (_collectAnimationDuration) {
            animation->PlayCollectAnimation(_type, *_collectAnimationDuration);
        } else {
            animation->PlayCollectAnimation(_type);
        }
    }
    // The move is not waited for: true is returned while the item may still be on its way.
    item.PickUpMove(_animationDuration, point).Forget();
    return true;
}

bool ItemsStorage::TryHandOverTo(IItemsReciving& receiver) {
    Item* item = _heldItem.Get();
    // The slot is cleared only after the receiver accepts, so a refused item stays here.
    if (!item || !receiver.TryReceive(*item)) return false;
    _heldItem.Reset();
    return true;
}

void ItemsStorage::DestroyItem() {
    if (Item* item = _heldItem.Get()) engine::Destroy(item->gameObject());
    _heldItem.Reset();
}

}  // namespace MainGame::Items
