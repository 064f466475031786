/*
 * Binds the editor fields that pair an item template with a storage spot, and reads the spot's Id.
 */
#include "game/items/StorageMockupData.h"

#include "engine/content/FieldReaders.h"
#include "engine/content/ObjectTemplate.h"
#include "game/items/StoragePoint.h"

namespace MainGame::Data::Items {

void StorageMockupData::Describe(engine::Fields<StorageMockupData>& f) {
    f.Ref("_storagePoint", &StorageMockupData::_storagePoint)
        .Asset("_itemPrefab", &StorageMockupData::_itemPrefab);
}

// A spot whose own Id is empty still gives a string, so it stays distinct from a missing spot.
std::optional<std::string> StorageMockupData::GetId() const {
    if (const auto* spot = _storagePoint.Get()) return spot->Id();
    return std::nullopt;
}

}  // namespace MainGame::Data::Items
