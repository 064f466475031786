#include "game/game_state/save/ItemsTracking.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "game/game_state/data/ItemSceneTransform.h"
#include "game/game_state/data/ItemsDataCollection.h"
#include "game/save/JsonSerialize.h"
#include "game/save/Wrapper.h"

namespace MainGame::Serialization {

using Data::Items::ItemSceneTransform;

ItemsTracking::ItemsTracking(std::shared_ptr<const Data::Items::ItemsDataCollection> collection)
    : _collection(std::move(collection)) {}

ItemsTracking::~ItemsTracking() {
    Dispose();
}

void ItemsTracking::Dispose() {
    DisconnectAll();
}

void ItemsTracking::AddItem(const Tracker& tracker) {
    auto& trackers = _itemsPositions[tracker->ItemId()];
    if (std::find(trackers.begin(), trackers.end(), tracker) != trackers.end()) {
        engine::Log::Error("Items track already exists");
    } else {
        trackers.push_back(tracker);
    }
    engine::Log::Info("AddItem items track " + tracker->ItemId());
    Connect(tracker);
    InvokeItemChanged(tracker);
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
    std::optional<std::vector<SerializeItem>> items;
    try {
        items = JsonSerialize::Deserialize<Wrapper<std::optional<std::vector<SerializeItem>>>>(json).Data;
    } catch (const engine::JsonException& error) {
        engine::Log::Exception(error);
        return false;
    }
    if (!items) return true;
    Registry registry;
    for (const auto& item : *items) registry[item.ItemId].push_back(ItemSceneTransform::CreateTracker(item));
    Replace(std::move(registry));
    return true;
}

void ItemsTracking::Replace(Registry registry) {
    DisconnectAll();
    _itemsPositions = std::move(registry);
    for (const auto& [itemId, trackers] : _itemsPositions)
        for (const auto& tracker : trackers) Connect(tracker);
}

void ItemsTracking::Connect(const Tracker& tracker) {
    // Once per tracker, so one added twice still reports each change once. The handler must not own the
    // tracker it is stored in.
    if (!tracker || _connections.contains(tracker.get())) return;
    std::weak_ptr<ItemSceneTransform> weak = tracker;
    _connections[tracker.get()] = tracker->OnSceneChanged.Connect([this, weak](ItemSceneTransform&) {
        if (auto changed = weak.lock()) InvokeItemChanged(changed);
    });
}

void ItemsTracking::Disconnect(const Tracker& tracker) {
    const auto found = _connections.find(tracker.get());
    if (found == _connections.end()) return;
    _connections.erase(found);
}

void ItemsTracking::DisconnectAll() {
    for (const auto& [itemId, trackers] : _itemsPositions)
        for (const auto& tracker : trackers) Disconnect(tracker);
}

}  // namespace MainGame::Serialization
