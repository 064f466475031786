/*
 * Holds the trackers of item instances in lists by item kind and passes their scene changes on as
 * one event. Adding, removing and replacing keep two structures in step: the registry, which owns
 * the trackers, and the connections, keyed by tracker address. Queries about a kind go through
 * TrackersOf, so a list emptied by removals counts as no trackers. Saving flattens the lists into
 * one array, and loading groups it again by item id.
 */
#include "game/game_state/save/ItemsTracking.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "game/core/EntityData.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/ItemSceneTransform.h"
#include "game/game_state/data/ItemsDataCollection.h"
#include "game/save/JsonSerialize.h"
#include "game/save/Wrapper.h"

namespace MainGame::Serialization {

using Data::Items::ItemSceneTransform;

ItemsTracking::ItemsTracking(std::shared_ptr<Scenes::SceneTransfer> sceneTransfer,
                             std::shared_ptr<const Data::Items::ItemsDataCollection> collection)
    : _sceneTransfer(std::move(sceneTransfer)), _collection(std::move(collection)) {}

ItemsTracking::~ItemsTracking() {
    Dispose();
}

// Trackers are shared and may outlive this object, while their handlers capture `this`, so the
// connections must go first. The destructor may repeat the call, since a tracker without a
// connection is skipped.
void ItemsTracking::Dispose() {
    DisconnectAll();
}

void ItemsTracking::AddItem(const Tracker& tracker) {
    // Creates the kind's list on its first tracker.
    auto& trackers = _itemsPositions[tracker->ItemId()];
    if (std::find(trackers.begin(), trackers.end(), tracker) != trackers.end()) {
        // No early return: the event below is raised again, while Connect ignores a tracker it
        // already knows.
        engine::Log::Error("Items track already exists");
    } else {
        trackers.push_back(tracker);
    }
    engine::Log::Info("AddItem items track " + tracker->ItemId());
    Connect(tracker);
    InvokeItemChanged(tracker);
}

void ItemsTracking::RemoveItem(const Tracker& tracker) {
    const auto found = _itemsPositions.find(tracker->ItemId());
    if (found == _itemsPositions.end()) return;
    auto& trackers = found->second;
    if (const auto listed = std::find(trackers.begin(), trackers.end(), tracker); listed != trackers.end())
        trackers.erase(listed);
    Disconnect(tracker);
    engine::Log::Info("Remove items track " + tracker->ItemId());
    InvokeItemChanged(tracker);
}

void ItemsTracking::SetSpawnPermission(const Tracker& tracker) {
    const auto found = _itemsPositions.find(tracker->ItemId());
    if (found != _itemsPositions.end() && !found->second.empty()) {
        // Permission goes to the whole kind: with two trackers listed, both may spawn afterwards,
        // wherever they are.
        for (const auto& listed : found->second) listed->SetSpawnPermission(true);
        return;
    }
    AddItem(tracker);
    // Comes after AddItem, so listeners find the tracker registered and OnItemChanged has already
    // been raised.
    OnExternalItemAdded.Invoke(tracker);
}

bool ItemsTracking::HasItem(const std::string& itemId) const {
    const auto* trackers = TrackersOf(itemId);
    // front() is valid because TrackersOf never returns an empty list. Later trackers of the kind
    // do not affect the answer.
    return trackers && trackers->front()->CanSpawn();
}

ItemsTracking::Tracker ItemsTracking::GetItemAtCurrentScene(const IEntityData& entityData) const {
    const auto* trackers = TrackersOf(entityData.Id());
    if (!trackers) return nullptr;
    const std::string scene = CurrentScene();
    const auto found = std::find_if(trackers->begin(), trackers->end(),
                                    [&](const Tracker& tracker) { return tracker->Scene() == scene; });
    return found != trackers->end() ? *found : nullptr;
}

bool ItemsTracking::TryGetSceneFor(const std::string& id, std::string& scene) const {
    const auto* trackers = TrackersOf(id);
    // `scene` is overwritten even when the result is false, so a caller's earlier value does not
    // survive.
    scene = trackers ? trackers->front()->Scene() : std::string{};
    return trackers != nullptr;
}

bool ItemsTracking::TryGetCurrentTransforms(std::vector<Tracker>& notStoring,
                                            std::vector<Tracker>& storing) const {
    notStoring.clear();
    storing.clear();
    const std::string scene = CurrentScene();
    for (const auto& [itemId, trackers] : _itemsPositions) {
        for (const auto& tracker : trackers) {
            // Storage is tested before the scene, so a stored tracker of the current scene appears
            // in `storing` alone. A free tracker of another scene appears in neither list.
            if (!tracker->StorageId().empty())
                storing.push_back(tracker);
            else if (tracker->Scene() == scene)
                notStoring.push_back(tracker);
        }
    }
    return !notStoring.empty() || !storing.empty();
}

void ItemsTracking::InvokeItemChanged(const Tracker& tracker) {
    OnItemChanged.Invoke(tracker);
}

void ItemsTracking::Clear() {
    Replace(_collection->GetItemsByScenes());
}

std::string ItemsTracking::GetSerializedData() {
    engine::Log::Info("Save items in file");
    Wrapper<std::vector<SerializeItem>> record;
    for (const auto& [itemId, trackers] : _itemsPositions) {
        for (const auto& tracker : trackers) {
            // The kind is not written as a key; ItemId in each element is what restores the
            // grouping. Two trackers of one kind and one of another give three elements.
            record.Data.push_back(SerializeItem{tracker->Position(), tracker->Rotation(), tracker->CanSpawn(),
                                                tracker->Scene(), tracker->Id(), tracker->ItemId(),
                                                tracker->StorageId(), tracker->Path()});
        }
    }
    return JsonSerialize::Serialize(record);
}

bool ItemsTracking::TryDeserialize(const std::optional<std::string>& json) {
    engine::Log::Info("Load items from file");
    if (!json || json->empty()) return true;
    // The optional tells a record without "Data" from one with an empty list: the first leaves the
    // registry alone, the second empties it.
    std::optional<std::vector<SerializeItem>> items;
    try {
        items = JsonSerialize::Deserialize<Wrapper<std::optional<std::vector<SerializeItem>>>>(json).Data;
    } catch (const engine::JsonException& error) {
        engine::Log::Exception(error);
        return false;
    }
    if (!items) return true;
    // Built aside, so the current registry and its connections stay untouched until every tracker
    // has been created.
    Registry registry;
    for (const auto& item : *items) registry[item.ItemId].push_back(ItemSceneTransform::CreateTracker(item));
    Replace(std::move(registry));
    return true;
}

void ItemsTracking::Replace(Registry registry) {
    // Must run before the assignment, because it finds the connections by walking the old
    // registry. A leftover entry would keep a dead tracker's address, and a new tracker at that
    // address would then not be connected.
    DisconnectAll();
    _itemsPositions = std::move(registry);
    for (const auto& [itemId, trackers] : _itemsPositions)
        for (const auto& tracker : trackers) Connect(tracker);
}

void ItemsTracking::Connect(const Tracker& tracker) {
    // Once per tracker, so one added twice still reports each change once. The handler must not own the
    // tracker it is stored in.
    if (!tracker || _connections.contains(tracker.get())) return;
    // The handler receives a plain reference, but listeners of OnItemChanged need the shared
    // pointer, which lock() recovers.
    std::weak_ptr<ItemSceneTransform> weak = tracker;
    _connections[tracker.get()] = tracker->OnSceneChanged.Connect([this, weak](ItemSceneTransform&) {
        if (auto changed = weak.lock()) InvokeItemChanged(changed);
    });
}

void ItemsTracking::Disconnect(const Tracker& tracker) {
    const auto found = _connections.find(tracker.get());
    if (found == _connections.end()) return;
    // Erasing the entry destroys its subscription, which ends the reporting.
    _connections.erase(found);
}

const std::vector<ItemsTracking::Tracker>* ItemsTracking::TrackersOf(const std::string& itemId) const {
    if (itemId.empty()) return nullptr;
    const auto found = _itemsPositions.find(itemId);
    // Points into the registry, so use the result before anything changes the lists.
    return found != _itemsPositions.end() && !found->second.empty() ? &found->second : nullptr;
}

std::string ItemsTracking::CurrentScene() const {
    // Without a scene transfer the current scene is "", which matches only trackers whose own
    // scene is empty.
    return _sceneTransfer ? _sceneTransfer->CurrentScene() : std::string{};
}

void ItemsTracking::DisconnectAll() {
    for (const auto& [itemId, trackers] : _itemsPositions)
        for (const auto& tracker : trackers) Disconnect(tracker);
}

}  // namespace MainGame::Serialization
