/*
 * Offers items that the tracking no longer has for spawning again, working from a list of data
 * sets that starts with the base one. Respawn walks every set and gives spawn permission to the
 * trackers whose item is missing. Adding a set runs that walk at once.
 */
#include "game/items/RespawnItems.h"

#include <algorithm>
#include <utility>

#include "game/core/EntityData.h"
#include "game/game_state/data/ItemSceneTransform.h"
#include "game/game_state/data/ItemsDataCollection.h"
#include "game/game_state/save/ItemsTracking.h"

namespace MainGame {

RespawnItems::RespawnItems(std::shared_ptr<Serialization::ItemsTracking> itemsTracking,
                           std::shared_ptr<const Data::Items::ItemsDataCollection> baseDataSet)
    : _itemsTracking(std::move(itemsTracking)),
      _baseDataSet(std::move(baseDataSet)),
      _dataSets{_baseDataSet} {}

bool RespawnItems::CanRespawn(const IEntityData& entityData) const {
    return !_itemsTracking->HasItem(entityData.Id());
}

void RespawnItems::Respawn() {
    // A copy: a listener of OnExternalItemAdded may add a data set while this walks the list.
    const auto dataSets = _dataSets;
    for (const auto& dataSet : dataSets) {
        if (!dataSet) continue;
        for (const auto& [itemId, trackers] : dataSet->GetItemsByScenes()) {
            for (const auto& tracker : trackers) {
                if (tracker && !_itemsTracking->HasItem(tracker->ItemId()))
                    _itemsTracking->SetSpawnPermission(tracker);
            }
        }
    }
}

void RespawnItems::AddRespawnData(std::shared_ptr<const Data::Items::ItemsDataCollection> respawnDataSet) {
    // Sets are compared by pointer, so adding a known one again does nothing, not even a respawn.
    if (std::find(_dataSets.begin(), _dataSets.end(), respawnDataSet) != _dataSets.end()) return;
    _dataSets.push_back(std::move(respawnDataSet));
    // Walks the earlier sets too, so their missing items also get permission.
    Respawn();
}

void RespawnItems::Clear() {
    // Drops the added sets but keeps the base one, and starts no respawn.
    _dataSets = {_baseDataSet};
}

}  // namespace MainGame
