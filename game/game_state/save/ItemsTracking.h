#pragma once
// The registry of every tracked item instance, grouped by item kind: the progress record "Items".

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/json/JsonValue.h"
#include "engine/json/RecordFields.h"
#include "game/game_state/save/SavedVector.h"
#include "game/save/Serializers.h"

namespace MainGame {
class IEntityData;
}
namespace MainGame::Data::Items {
class ItemSceneTransform;
class ItemsDataCollection;
}  // namespace MainGame::Data::Items
namespace MainGame::Scenes {
class SceneTransfer;
}

namespace MainGame::Serialization {

class ItemsTracking final : public IProgressSerializer, public engine::IDisposable {
public:
    using Tracker = std::shared_ptr<Data::Items::ItemSceneTransform>;

    // One tracker as the record keeps it, property for property.
    struct SerializeItem {
        SavedVector3 Position;
        SavedQuaternion Rotation;
        bool CanSpawn = false;
        std::string Scene;
        std::string Id;
        std::string ItemId;
        std::string StorageId;
        std::string Path;

        static void Describe(engine::RecordFields<SerializeItem>& f) {
            f.Field("Position", &SerializeItem::Position)
                .Field("Rotation", &SerializeItem::Rotation)
                .Field("CanSpawn", &SerializeItem::CanSpawn)
                .Field("Scene", &SerializeItem::Scene)
                .Field("Id", &SerializeItem::Id)
                .Field("ItemId", &SerializeItem::ItemId)
                .Field("StorageId", &SerializeItem::StorageId)
                .Field("Path", &SerializeItem::Path);
        }
    };

    // `sceneTransfer` tells the current scene; `collection`: the initial placement that a new game starts
    // from.
    ItemsTracking(std::shared_ptr<Scenes::SceneTransfer> sceneTransfer,
                  std::shared_ptr<const Data::Items::ItemsDataCollection> collection);
    ~ItemsTracking() override;
    ItemsTracking(const ItemsTracking&) = delete;
    ItemsTracking& operator=(const ItemsTracking&) = delete;

    [[nodiscard]] std::string Id() const override { return "Items"; }

    // Lists the tracker under its item kind (an already listed tracker is reported and not listed again),
    // connects it and raises OnItemChanged.
    void AddItem(const Tracker& tracker);
    // Takes the tracker out of its kind's list (the list stays, even empty), disconnects it and raises
    // OnItemChanged; nothing for a kind without a list.
    void RemoveItem(const Tracker& tracker);
    // The item respawn: a kind with trackers has them all allowed to spawn and `tracker` is dropped; a kind
    // without any gets `tracker` added, then OnExternalItemAdded.
    void SetSpawnPermission(const Tracker& tracker);
    // Whether the kind's first tracker may spawn; false for an empty id and for a kind without trackers.
    [[nodiscard]] bool HasItem(const std::string& itemId) const;
    // The first tracker of the kind that lies in the current scene, or null.
    [[nodiscard]] Tracker GetItemAtCurrentScene(const IEntityData& entityData) const;
    // The scene of the kind's first tracker; false and "" for an empty id or a kind without trackers.
    bool TryGetSceneFor(const std::string& id, std::string& scene) const;
    // `notStoring`: the trackers of the current scene outside any storage spot; `storing`: those in a spot,
    // of every scene (a spot shared by two scenes hands its item to whichever loads). True when either has
    // one.
    bool TryGetCurrentTransforms(std::vector<Tracker>& notStoring, std::vector<Tracker>& storing) const;
    void InvokeItemChanged(const Tracker& tracker);

    // A new game: the registry becomes fresh trackers of the initial placement.
    void Clear() override;
    std::string GetSerializedData() override;
    // A record with "Data" replaces the registry, grouped by kind in record order; a missing or empty text,
    // or one without "Data", leaves it as it is and still counts as loaded. A text that does not read is a
    // failed load and changes nothing.
    bool TryDeserialize(const std::optional<std::string>& json) override;
    void Dispose() override;

    // Raised when SetSpawnPermission adds a tracker: the current scene spawns it when it belongs there.
    engine::Event<const Tracker&> OnExternalItemAdded;
    // Raised when a tracker is added or removed and when a registered tracker changes scene.
    engine::Event<const Tracker&> OnItemChanged;

private:
    using Registry = engine::OrderedDictionary<std::vector<Tracker>>;

    // Every tracker in the registry, and only those, reports its scene changes through OnItemChanged.
    void Replace(Registry registry);
    void Connect(const Tracker& tracker);
    void Disconnect(const Tracker& tracker);
    void DisconnectAll();
    [[nodiscard]] const std::vector<Tracker>* TrackersOf(const std::string& itemId) const;
    [[nodiscard]] std::string CurrentScene() const;

    std::shared_ptr<Scenes::SceneTransfer> _sceneTransfer;
    std::shared_ptr<const Data::Items::ItemsDataCollection> _collection;
    Registry _itemsPositions;
    std::unordered_map<const Data::Items::ItemSceneTransform*, engine::Subscription> _connections;
};

}  // namespace MainGame::Serialization
