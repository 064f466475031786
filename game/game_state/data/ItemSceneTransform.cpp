/*
 * Builds item trackers from a saved record or from a placement, then lets pose, scene, storage
 * spot and spawn permission change separately. The Id and the item kind have no setter, so a
 * tracker stands for the same item throughout. Only a scene change raises an event; the other
 * setters are silent.
 */
#include "game/game_state/data/ItemSceneTransform.h"

#include <utility>

#include "engine/core/Random.h"

namespace MainGame::Data::Items {

ItemSceneTransform::ItemSceneTransform(const engine::Vector3& position, const engine::Quaternion& rotation,
                                       bool canSpawn, std::string scene, std::string id, std::string itemId,
                                       std::string storageId, std::string path)
    : _position(position),
      _rotation(rotation),
      _canSpawn(canSpawn),
      _scene(std::move(scene)),
      _id(std::move(id)),
      _itemId(std::move(itemId)),
      _storageId(std::move(storageId)),
      _path(std::move(path)) {}

std::shared_ptr<ItemSceneTransform> ItemSceneTransform::CreateTracker(
    const Serialization::ItemsTracking::SerializeItem& record) {
    // Keeps the saved Id; a fresh one would make the restored tracker a different item.
    return std::make_shared<ItemSceneTransform>(record.Position, record.Rotation, record.CanSpawn,
                                                record.Scene, record.Id, record.ItemId, record.StorageId,
                                                record.Path);
}

std::shared_ptr<ItemSceneTransform> ItemSceneTransform::CreateTracker(const ItemPosition& position,
                                                                      std::string scene, bool canSpawn) {
    // NewGuid runs on each call, so two trackers made from one placement are distinct items.
    return std::make_shared<ItemSceneTransform>(position.Position.Position, position.Position.Rotation,
                                                canSpawn, std::move(scene), engine::Random::NewGuid(),
                                                position.Item ? position.Item->ItemId : std::string{},
                                                std::string{}, position.Path());
}

void ItemSceneTransform::SetScene(std::string scene) {
    _scene = std::move(scene);
    // Raised after the store, so a listener reads the new scene and can no longer get the old one
    // from the tracker.
    OnSceneChanged.Invoke(*this);
}

void ItemSceneTransform::SetItemPosition(const ItemPosition& position) {
    _position = position.Position.Position;
    _rotation = position.Position.Rotation;
    // Without an item this clears the path, and Validate then hands the filter an empty string.
    _path = position.Path();
}

void ItemSceneTransform::SetStorage(std::string storageId) {
    _storageId = std::move(storageId);
}

void ItemSceneTransform::SetSpawnPermission(bool canSpawn) {
    _canSpawn = canSpawn;
}

bool ItemSceneTransform::Validate(const IItemsFilter& filter) const {
    // Judges the template path alone; CanSpawn is not consulted, so a tracker with spawning off
    // can still pass.
    return filter.Validate(_path);
}

}  // namespace MainGame::Data::Items
