#pragma once
// Editor data: an item template that lies in a scene's storage spot.

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "game/items/StoragePoint.h"

namespace engine {
class ObjectTemplate;
template <class T>
class Fields;
}  // namespace engine

namespace MainGame::Data::Items {

// Editor form: {"_storagePoint": "Shelf:StoragePoint", "_itemPrefab": "Items/Brick"}.
struct StorageMockupData {
    static void Describe(engine::Fields<StorageMockupData>& f);

    [[nodiscard]] ::MainGame::Items::StoragePoint* StoragePoint() const { return _storagePoint.Get(); }
    [[nodiscard]] const std::shared_ptr<const engine::ObjectTemplate>& Item() const { return _itemPrefab; }
    // The spot's Id; none without a spot.
    [[nodiscard]] std::optional<std::string> GetId() const;

    engine::Ref<::MainGame::Items::StoragePoint> _storagePoint;
    std::shared_ptr<const engine::ObjectTemplate> _itemPrefab;
};

}  // namespace MainGame::Data::Items
