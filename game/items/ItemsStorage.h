#pragma once
// The single-item holders every holder is made of. ItemsStorage takes an item into its point (the hands,
// a shelf, a basket section): still and switched off, under the point, on the holder's layer, moved to the
// preset's pose of the holder's kind. ItemsDrop is the receiver that lets an item go.

#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/items/Item.h"
#include "game/items/StorageType.h"
#include "game/player/IItemStoring.h"

namespace MainGame::Items {

class ItemsStorage final : public IItemsTransmitting {
public:
    // `receiveLayer` names the layer a taken item's layer objects go to. A holder that shows the item's
    // collect animation at once (baskets, the workbench) gives `collectAnimationDuration` 0; without it the
    // animation's own cross-fade time is used.
    ItemsStorage(engine::Transform* itemPoint, StorageType type, float animationDuration,
                 std::string receiveLayer, std::optional<float> collectAnimationDuration = std::nullopt);

    [[nodiscard]] engine::Transform* ItemPoint() const override { return _itemPoint.Get(); }
    // None once the held item has been destroyed.
    [[nodiscard]] Item* HeldItem() const { return _heldItem.Get(); }
    [[nodiscard]] StorageType Type() const { return _type; }
    // Seconds of the pick-up move.
    [[nodiscard]] float AnimationDuration() const { return _animationDuration; }
    void SetAnimationDuration(float seconds) { _animationDuration = seconds; }

    // False while an item is held, and for an item whose preset has no pose for this kind of holder.
    // Otherwise holds it and starts its pick-up move (not awaited).
    [[nodiscard]] bool TryReceive(Item& item) override;
    // Gives the held item to `receiver`; false (keeping it) with no item or when the receiver refuses.
    [[nodiscard]] bool TryHandOverTo(IItemsReciving& receiver) override;
    // Destroys the held item's object and forgets it.
    void DestroyItem();
    // Forget the held item without touching it.
    void ReleaseItem() { _heldItem.Reset(); }
    void Clear() { _heldItem.Reset(); }

private:
    engine::Ref<engine::Transform> _itemPoint;
    StorageType _type;
    float _animationDuration;
    std::string _receiveLayer;
    std::optional<float> _collectAnimationDuration;
    engine::Ref<Item> _heldItem;
};

class ItemsDrop final : public IItemsReciving {
public:
    [[nodiscard]] engine::Transform* ItemPoint() const override { return nullptr; }
    // Any item: the holder that hands it over lets it go.
    [[nodiscard]] bool TryReceive(Item& /*item*/) override { return true; }
};

}  // namespace MainGame::Items
