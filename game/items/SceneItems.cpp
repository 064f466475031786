/*
 * Keeps a scene's live items in step with the tracking registry. SpawnFromMemory turns saved
 * trackers into items, while spawner events give new items a tracker and drop those of despawned
 * ones. Both paths meet in _trackers, which pairs an item with its tracker, and _lockAddItems
 * keeps an item spawned from a tracker from getting a second one. Pick-ups are noted in _items,
 * from which RefreshTrackers works out the spot to save. Dispose cuts the event links, so a last
 * refresh has to come before it.
 */
#include "game/items/SceneItems.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/ISpawner.h"
#include "game/game_state/GameEnder.h"
#include "game/game_state/IPlayerRestore.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/ItemSceneTransform.h"
#include "game/game_state/data/ItemTemplates.h"
#include "game/game_state/data/ItemsFilter.h"
#include "game/items/RespawnItems.h"
#include "game/player/IItemStoring.h"

namespace MainGame::Serialization {

using Data::Items::ItemPosition;

SceneItems::SceneItems(std::shared_ptr<ISpawner<Items::Item>> spawner,
                       std::shared_ptr<ItemsTracking> tracking,
                       std::shared_ptr<Scenes::SceneTransfer> sceneTransfer,
                       std::shared_ptr<IPlayerRestore> restore, std::shared_ptr<GameEnder> gameEnder,
                       std::shared_ptr<RespawnItems> respawnItems,
                       std::vector<std::shared_ptr<Items::IItemStoring>> storages)
    : _spawner(std::move(spawner)),
      _tracking(std::move(tracking)),
      _sceneTransfer(std::move(sceneTransfer)),
      _restore(std::move(restore)),
      _gameEnder(std::move(gameEnder)),
      _respawnItems(std::move(respawnItems)) {
    for (auto& storage : storages) {
        if (!storage) continue;
        // The handler and the Id lookup use the raw pointer, as storage itself is moved into the
        // map. The key is the Id the spot has now, so it must be set before this constructor runs.
        Items::IItemStoring* spot = storage.get();
        _subscriptions.push_back(
            spot->OnPickup.Connect([this, spot](Items::Item& item) { Store(item, *spot); }));
        _storages[spot->Id()] = std::move(storage);
    }
    _subscriptions.push_back(_sceneTransfer->OnSceneLoading.Connect([this] { ExitScene(); }));
    _subscriptions.push_back(_spawner->OnSpawn.Connect([this](Items::Item& item) { AddItem(item); }));
    _subscriptions.push_back(_spawner->OnDespawn.Connect([this](Items::Item& item) { RemoveItem(item); }));
    // The restore and the game ender may be null; the spawner, tracking and scene transfer must
    // exist.
    if (_restore)
        _subscriptions.push_back(
            _restore->OnRestoring.Connect([this](RestoreType type) { Restoring(type); }));
    if (_gameEnder) _subscriptions.push_back(_gameEnder->OnRestart.Connect([this] { Dispose(); }));
    _subscriptions.push_back(_tracking->OnExternalItemAdded.Connect(
        [this](const Tracker& tracker) { SpawnExternalItem(tracker); }));
}

SceneItems::~SceneItems() {
    Dispose();
}

// Does its work once, so the destructor may follow ExitScene or a restart. The entries in
// _trackers stay, and HasItem still answers from them.
void SceneItems::Dispose() {
    if (_isDisposed) return;
    _isDisposed = true;
    _subscriptions.clear();
}

void SceneItems::SpawnFromMemory(const Data::Items::IItemsFilter& filter) {
    // While this is set AddItem ignores OnSpawn; otherwise an item brought back here would get a
    // fresh tracker besides its saved one.
    _lockAddItems = true;
    std::vector<Tracker> notStoring;
    std::vector<Tracker> storing;
    if (_tracking->TryGetCurrentTransforms(notStoring, storing)) {
        for (const auto& tracker : notStoring) {
            if (tracker->Validate(filter) && tracker->CanSpawn())
                Spawn(tracker->Path(), tracker->Position(), tracker->Rotation(), tracker);
        }
        // Stored items skip the filter and are matched by the spot's Id alone. The pose comes from
        // the spot's point, not from the tracker; a spot without a point puts the item at the
        // origin.
        for (const auto& tracker : storing) {
            const auto found = _storages.find(tracker->StorageId());
            if (found == _storages.end() || !tracker->CanSpawn()) continue;  // another scene's spot
            Items::IItemStoring& spot = *found->second;
            engine::Transform* point = spot.ItemPoint();
            const engine::Vector3 position = point ? point->position() : engine::Vector3{0, 0, 0};
            const engine::Quaternion rotation = point ? point->rotation() : engine::Quaternion{1, 0, 0, 0};
            Items::Item* item = Spawn(tracker->Path(), position, rotation, tracker);
            if (!item) continue;
            // The spot was matched without regard to scene, so the tracker moves here with its
            // item. TryReceive then raises OnPickup, through which Store notes the spot; that
            // needs the item mapped already, which Spawn has done.
            tracker->SetScene(_sceneTransfer->CurrentScene());
            if (!spot.TryReceive(*item))
                engine::Log::Warning(
                    engine::Format("{0} does not take the stored item {1}", spot.Id(), item->name()));
        }
    }
    // Unlocked before the event, so that an item spawned by a listener gets its tracker.
    _lockAddItems = false;
    OnItemsSpawned.Invoke();
}

// Callers set _lockAddItems around this. Without it, an OnSpawn raised during the spawn would let
// AddItem map the item first, and the Find check below would leave the given tracker unmapped.
Items::Item* SceneItems::Spawn(const std::string& path, const engine::Vector3& position,
                               const engine::Quaternion& rotation, const Tracker& tracker) {
    const auto original = Data::Items::FindItemTemplate(path);
    if (!original) {
        engine::Log::Warning(engine::Format(
            "Tracked item {0} is not spawned: \"{1}\" is not a known item template", tracker->Id(), path));
        return nullptr;
    }
    Items::Item* item = _spawner->Spawn(original.get(), position, rotation);
    if (!item) {
        engine::Log::Warning(
            engine::Format("Tracked item {0} is not spawned: {1} made no item", tracker->Id(), path));
        return nullptr;
    }
    if (!Find(*item)) _trackers.push_back({engine::Ref<Items::Item>(item), item, tracker});
    return item;
}

void SceneItems::AddItem(Items::Item& item) {
    if (_isDisposed || _lockAddItems || Find(item)) return;
    auto tracker =
        Data::Items::ItemSceneTransform::CreateTracker(PositionOf(item), _sceneTransfer->CurrentScene(),
                                                       /*canSpawn*/ true);
    _trackers.push_back({engine::Ref<Items::Item>(&item), &item, tracker});
    _tracking->AddItem(tracker);
}

void SceneItems::SpawnExternalItem(const Tracker& tracker) {
    // A tracker of another scene gets no item here.
    if (_isDisposed || !tracker->CanSpawn() || tracker->Scene() != _sceneTransfer->CurrentScene()) return;
    _lockAddItems = true;
    Spawn(tracker->Path(), tracker->Position(), tracker->Rotation(), tracker);
    _lockAddItems = false;
}

void SceneItems::RemoveItem(const Items::Item& item) {
    if (_isDisposed) return;
    const auto found = std::find_if(_trackers.begin(), _trackers.end(),
                                    [&item](const Mapped& mapped) { return mapped.key == &item; });
    if (found == _trackers.end()) return;
    // Copied out because erase destroys the entry. Respawn comes last: it brings back kinds that
    // are not present, so the registry must have let go of this item first.
    const Tracker tracker = found->tracker;
    _trackers.erase(found);
    _tracking->RemoveItem(tracker);
    if (_respawnItems) _respawnItems->Respawn();
}

// The note outlives the item's stay in the spot, and the next pick-up overwrites it: an item moved
// from a shelf to the hands points to the hands. StorageOf checks that the spot still holds it.
void SceneItems::Store(const Items::Item& item, Items::IItemStoring& storage) {
    if (const Mapped* mapped = Find(item)) _items[mapped->tracker->Id()] = &storage;
}

Items::IItemStoring* SceneItems::StorageOf(const Tracker& tracker, const Items::Item& item) const {
    // The held item itself, not one of its kind: two items of a kind that passed through one spot must not
    // both claim it.
    const auto found = _items.find(tracker->Id());
    if (found == _items.end() || !found->second) return nullptr;
    return found->second->HeldItem() == &item ? found->second : nullptr;
}

void SceneItems::RefreshTrackers() {
    engine::Log::Info("Save");
    // Removed only after the loop, since RemoveItem erases from _trackers and would break the
    // iteration.
    std::vector<const Items::Item*> unsaved;
    for (const auto& mapped : _trackers) {
        const Items::Item* item = mapped.item.Get();
        if (!item) continue;
        if (!item->CanSave()) {
            unsaved.push_back(item);
            continue;
        }
        mapped.tracker->SetItemPosition(PositionOf(*item));
        if (Items::IItemStoring* spot = StorageOf(mapped.tracker, *item)) {
            engine::Log::Info(engine::Format("Item {0} set storage {1}", item->name(), spot->Id()));
            mapped.tracker->SetStorage(spot->Id());
        } else {
            engine::Log::Info(engine::Format("Item {0} set storage null", item->name()));
            // Clears a spot written by an earlier refresh, so an item since taken off a shelf is
            // not saved as still lying there.
            mapped.tracker->SetStorage({});
        }
    }
    for (const Items::Item* item : unsaved) RemoveItem(*item);
}

void SceneItems::ExitScene() {
    // Once disposed, RemoveItem returns early, and items that may not be saved would keep their
    // trackers.
    RefreshTrackers();
    Dispose();
}

void SceneItems::Restoring(RestoreType /*type*/) {
    RefreshTrackers();
}

bool SceneItems::HasItem(const std::string& itemId) const {
    return std::any_of(_trackers.begin(), _trackers.end(),
                       [&itemId](const Mapped& mapped) { return mapped.tracker->ItemId() == itemId; });
}

bool SceneItems::TryGetTrackerId(const Items::Item& item, std::string& id) const {
    if (const Mapped* mapped = Find(item)) {
        id = mapped->tracker->Id();
        return true;
    }
    id.clear();
    return false;
}

// The result points into _trackers and holds only until an entry is added or erased.
const SceneItems::Mapped* SceneItems::Find(const Items::Item& item) const {
    for (const auto& mapped : _trackers)
        if (mapped.key == &item) return &mapped;
    return nullptr;
}

ItemPosition SceneItems::PositionOf(const Items::Item& item) {
    ItemPosition position;
    const IEntityData* data = item.Data();
    // An item without data gets an empty kind id, but Spawn works from the template path alone.
    position.Item = Data::Items::ItemIdentity{data ? data->Id() : std::string{}, item.ResourcesPath()};
    position.Position = Data::Items::PositionData(item.transform().position(), item.transform().rotation());
    return position;
}

}  // namespace MainGame::Serialization
