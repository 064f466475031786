#include "game/game_state/data/ItemSceneTransform.h"

#include <utility>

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
    return std::make_shared<ItemSceneTransform>(record.Position, record.Rotation, record.CanSpawn,
                                                record.Scene, record.Id, record.ItemId, record.StorageId,
                                                record.Path);
}

void ItemSceneTransform::SetScene(std::string scene) {
    _scene = std::move(scene);
    OnSceneChanged.Invoke(*this);
}

}  // namespace MainGame::Data::Items
