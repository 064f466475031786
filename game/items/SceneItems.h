#pragma once
// The scene's side of the item tracking: spawns the scene's tracked items, gives every item spawned during
// play a tracker, drops the trackers of items that are destroyed (and asks the respawn whether something
// comes back), and writes each item's pose and storage spot back when the player leaves the scene, is
// restored or reaches a checkpoint.
//
// The storages are the scene's spots and basket sections and the player's hands ("PlayerInventory"), so an
// item held at a refresh comes back in the hands. Active from the scene's start until the next scene
// change, the game ender's restart or the container's disposal; disposed before the old scene's items are
// destroyed, so an unload removes no tracker.

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/math/Types.h"
#include "engine/scene/Ref.h"
#include "game/game_state/DeathTypes.h"
#include "game/game_state/data/ItemPosition.h"
#include "game/game_state/data/ItemSceneTransform.h"
#include "game/game_state/save/ISceneItems.h"
#include "game/game_state/save/ItemsTracking.h"
#include "game/items/Item.h"

namespace MainGame {
class GameEnder;
class IPlayerRestore;
class RespawnItems;
template <class T>
class ISpawner;
}  // namespace MainGame
namespace MainGame::Scenes {
class SceneTransfer;
}
namespace MainGame::Items {
class IItemStoring;
}

namespace MainGame::Serialization {

class SceneItems final : public ISceneItems, public engine::IDisposable {
public:
    using Tracker = ItemsTracking::Tracker;

    SceneItems(std::shared_ptr<ISpawner<Items::Item>> spawner, std::shared_ptr<ItemsTracking> tracking,
               std::shared_ptr<Scenes::SceneTransfer> sceneTransfer, std::shared_ptr<IPlayerRestore> restore,
               std::shared_ptr<GameEnder> gameEnder, std::shared_ptr<RespawnItems> respawnItems,
               std::vector<std::shared_ptr<Items::IItemStoring>> storages);
    ~SceneItems() override;
    SceneItems(const SceneItems&) = delete;
    SceneItems& operator=(const SceneItems&) = delete;

    // Raised at the end of every SpawnFromMemory.
    engine::Event<> OnItemsSpawned;

    void SpawnFromMemory(const Data::Items::IItemsFilter& filter) override;
    // The known item template at `path` spawned at the pose and mapped to `tracker`. An unknown path or a
    // failed spawn logs a warning and gives null; the tracker stays in the registry.
    Items::Item* Spawn(const std::string& path, const engine::Vector3& position,
                       const engine::Quaternion& rotation, const Tracker& tracker);

    // Writes every mapped item's pose, template path and storage spot into its tracker; items that may not be
    // saved lose their trackers instead.
    void RefreshTrackers();
    // Leaving the scene (the menu included): the trackers refreshed, then disposed.
    void ExitScene();
    void Dispose() override;

    // Some mapped item is of this kind.
    [[nodiscard]] bool HasItem(const std::string& itemId) const;
    [[nodiscard]] bool TryGetTrackerId(const Items::Item& item, std::string& id) const;
    // Each mapped live item of type T with its tracker's Id, in the order they were mapped.
    template <class T>
    [[nodiscard]] std::vector<std::pair<T*, std::string>> GetItemsWithTrackId() const {
        std::vector<std::pair<T*, std::string>> found;
        for (const auto& entry : _trackers)
            if (auto* item = dynamic_cast<T*>(entry.item.Get()))
                found.emplace_back(item, entry.tracker->Id());
        return found;
    }

    // Where an item is, as a tracker keeps it: its kind and template path with its world pose.
    [[nodiscard]] static Data::Items::ItemPosition PositionOf(const Items::Item& item);

private:
    struct Mapped {
        engine::Ref<Items::Item> item;
        const Items::Item* key = nullptr;  // the item's address, still comparable once it is destroyed
        Tracker tracker;
    };

    void AddItem(Items::Item& item);
    void SpawnExternalItem(const Tracker& tracker);
    void RemoveItem(const Items::Item& item);
    void Store(const Items::Item& item, Items::IItemStoring& storage);
    void Restoring(RestoreType type);
    // The spot that last received the tracker's item, while it still holds that very item.
    [[nodiscard]] Items::IItemStoring* StorageOf(const Tracker& tracker, const Items::Item& item) const;
    [[nodiscard]] const Mapped* Find(const Items::Item& item) const;

    std::shared_ptr<ISpawner<Items::Item>> _spawner;
    std::shared_ptr<ItemsTracking> _tracking;
    std::shared_ptr<Scenes::SceneTransfer> _sceneTransfer;
    std::shared_ptr<IPlayerRestore> _restore;
    std::shared_ptr<GameEnder> _gameEnder;
    std::shared_ptr<RespawnItems> _respawnItems;
    std::vector<engine::Subscription> _subscriptions;
    std::unordered_map<std::string, std::shared_ptr<Items::IItemStoring>> _storages;
    // Tracker Id -> the spot that last received its item.
    std::unordered_map<std::string, Items::IItemStoring*> _items;
    // In the order the items were mapped, so refreshes log in a stable order.
    std::vector<Mapped> _trackers;
    bool _lockAddItems = false;
    bool _isDisposed = false;
};

}  // namespace MainGame::Serialization
