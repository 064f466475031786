#pragma once
// The tracker of one item instance across scenes: its kind, the scene it lies in, its pose there, the
// storage spot holding it and the template that spawns it.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "game/game_state/data/ItemPosition.h"
#include "game/game_state/data/ItemsFilter.h"
#include "game/game_state/save/ItemsTracking.h"

namespace MainGame::Data::Items {

class ItemSceneTransform {
public:
    ItemSceneTransform(const engine::Vector3& position, const engine::Quaternion& rotation, bool canSpawn,
                       std::string scene, std::string id, std::string itemId, std::string storageId,
                       std::string path);

    static std::shared_ptr<ItemSceneTransform> CreateTracker(
        const Serialization::ItemsTracking::SerializeItem& record);
    // A new item instance (a fresh random Id, no storage spot) at the placement's pose; without an item the
    // kind and the path are empty.
    static std::shared_ptr<ItemSceneTransform> CreateTracker(const ItemPosition& position, std::string scene,
                                                             bool canSpawn);

    [[nodiscard]] const engine::Vector3& Position() const { return _position; }
    [[nodiscard]] const engine::Quaternion& Rotation() const { return _rotation; }
    // False keeps the tracker without spawning the item: a placeholder that the item respawn can enable.
    [[nodiscard]] bool CanSpawn() const { return _canSpawn; }
    // The path of the scene the item lies in.
    [[nodiscard]] const std::string& Scene() const { return _scene; }
    // Unique per item instance.
    [[nodiscard]] const std::string& Id() const { return _id; }
    // The item kind: the id of the item's entity data.
    [[nodiscard]] const std::string& ItemId() const { return _itemId; }
    // The storage spot holding the item, or "".
    [[nodiscard]] const std::string& StorageId() const { return _storageId; }
    // The item's template, saved as text; spawning looks it up among the known item templates rather than
    // opening it as a file.
    [[nodiscard]] const std::string& Path() const { return _path; }

    // Raises OnSceneChanged even when the scene stays the same.
    void SetScene(std::string scene);
    // The pose and the template path of `position` (an empty path without an item).
    void SetItemPosition(const ItemPosition& position);
    // The Id of the storage spot that holds the item, "" for none.
    void SetStorage(std::string storageId);
    void SetSpawnPermission(bool canSpawn);
    // Whether a location state with `filter` spawns the item.
    [[nodiscard]] bool Validate(const IItemsFilter& filter) const;

    engine::Event<ItemSceneTransform&> OnSceneChanged;

private:
    engine::Vector3 _position;
    engine::Quaternion _rotation;
    bool _canSpawn;
    std::string _scene;
    std::string _id;
    std::string _itemId;
    std::string _storageId;
    std::string _path;
};

}  // namespace MainGame::Data::Items
