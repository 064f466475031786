#include "game/items/mockups/RespawnedItemMockup.h"

#include "engine/scene/GameObject.h"
#include "game/core/EntityData.h"
#include "game/game_state/data/ItemSceneTransform.h"
#include "game/items/RespawnItems.h"

namespace MainGame {

void RespawnedItemMockup::Construct(std::shared_ptr<RespawnItems> respawnItems,
                                    std::shared_ptr<Serialization::ItemsTracking> itemsTracking) {
    _respawnItems = std::move(respawnItems);
    _itemsTracking = std::move(itemsTracking);
    // Must follow the two assignments above, since it reads both services; with either one null it
    // would hide the model.
    SetActiveMockup();
    _externalItemAdded = _itemsTracking->OnExternalItemAdded.Connect(
        [this](const Serialization::ItemsTracking::Tracker& tracker) { OnExternalItemAdded(tracker); });
}

void RespawnedItemMockup::OnExternalItemAdded(const Serialization::ItemsTracking::Tracker& itemTransform) {
    if (_itemData && itemTransform && itemTransform->ItemId() == _itemData->Id()) SetActiveMockup();
}

void RespawnedItemMockup::SetActiveMockup() {
    engine::Transform* mockup = _itemMockup.Get();
    if (!mockup) return;
    // The record stays empty when data or a service is missing or the item cannot respawn, and an
    // empty record leads to the hiding branch below.
    Serialization::ItemsTracking::Tracker record;
    if (_itemData && _respawnItems && _itemsTracking && _respawnItems->CanRespawn(*_itemData))
        record = _itemsTracking->GetItemAtCurrentScene(*_itemData);
    if (record && !record->CanSpawn()) {
        mockup->gameObject().SetActive(true);
        mockup->SetPositionAndRotation(record->Position(), record->Rotation());
    } else {
        mockup->gameObject().SetActive(false);
    }
}

}  // namespace MainGame
