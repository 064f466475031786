#pragma once
// Shows a mock-up model where a respawnable item was used up, for as long as the item is absent: the
// tracking still lists the item in this scene but not allowed to spawn, and the respawn may bring it back.
//
//   {"type": "RespawnedItemMockup", "_itemData": "Items/Rope", "_itemMockup": "RopeMockup:Transform"}

#include <memory>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/game_state/save/ItemsTracking.h"
#include "game/items/RespawnItems.h"

namespace MainGame {

class IEntityData;

class RespawnedItemMockup final : public engine::Behaviour {
public:
    HUSH_CLONABLE(RespawnedItemMockup)
    static void Describe(engine::Fields<RespawnedItemMockup>& f) {
        f.Asset("_itemData", &RespawnedItemMockup::_itemData)
            .Ref("_itemMockup", &RespawnedItemMockup::_itemMockup);
    }

    RespawnedItemMockup() = default;
    // Copies the editor data; the services and the subscription stay with the original.
    RespawnedItemMockup(const RespawnedItemMockup& other)
        : engine::Behaviour(other), _itemData(other._itemData), _itemMockup(other._itemMockup) {}

    // Called by the container: shows or hides the mock-up at once and follows the items the respawn adds.
    void Construct(std::shared_ptr<RespawnItems> respawnItems,
                   std::shared_ptr<Serialization::ItemsTracking> itemsTracking);
    // Active at the current scene's record of the item when that record may not spawn and the item may
    // respawn; inactive otherwise.
    void SetActiveMockup();

    // Tests and tools (the editor fills these).
    void SetFields(std::shared_ptr<const IEntityData> itemData, engine::Transform* itemMockup) {
        _itemData = std::move(itemData);
        _itemMockup = itemMockup;
    }

protected:
    void OnDestroy() override { _externalItemAdded.Reset(); }

private:
    void OnExternalItemAdded(const Serialization::ItemsTracking::Tracker& itemTransform);

    std::shared_ptr<const IEntityData> _itemData;
    engine::Ref<engine::Transform> _itemMockup;
    std::shared_ptr<RespawnItems> _respawnItems;
    std::shared_ptr<Serialization::ItemsTracking> _itemsTracking;
    engine::Subscription _externalItemAdded;
};

}  // namespace MainGame
