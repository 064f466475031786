/*
 * Gives the player copies of one item, with a cap on how many exist at once. OnInteract gets a
 * copy from GetItem and lets the item's own Interact offer it to the player. GetItem spawns while
 * fewer than _existingItemsCount copies are tracked in _items, and after that GetFromPool reuses a
 * free one. Construct has to supply the spawner before the first copy can be made.
 */
#include "game/items/ItemGiver.h"

#include <string>

#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourcePath.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/ExtensionUtilities.h"
#include "game/items/Item.h"

namespace MainGame::Items {

void ItemGiver::Describe(engine::Fields<ItemGiver>& f) {
    f.Base<Interaction::EnvironmentInteraction>()
        .Asset("_givableItem", &ItemGiver::_givableItem)
        .Ref("_spawnPoint", &ItemGiver::_spawnPoint)
        .Field("_existingItemsCount", &ItemGiver::_existingItemsCount)
        .Field("_startInteraction", &ItemGiver::_startInteraction);
}

// The spawner and the tracked copies are not taken over, so a clone starts its own count and needs
// its own Construct.
ItemGiver::ItemGiver(const ItemGiver& other)
    : Interaction::IInteractable(other),
      Interaction::EnvironmentInteraction(other),
      _givableItem(other._givableItem),
      _spawnPoint(other._spawnPoint),
      _existingItemsCount(other._existingItemsCount),
      _startInteraction(other._startInteraction) {}

void ItemGiver::Construct(std::shared_ptr<ISpawner<Item>> spawner) {
    _spawner = std::move(spawner);
}

void ItemGiver::Awake() {
    // With a cap of 0 nothing would ever be spawned and the pool would stay empty, so the giver
    // could never give.
    if (_existingItemsCount < 1) {
        throw engine::ContentException("ItemGiver \"" + gameObject().name() +
                                       "\": _existingItemsCount must be at least 1, found " +
                                       std::to_string(_existingItemsCount));
    }
}

void ItemGiver::OnInteract(Character::Player& actor) {
    // Runs before a copy is looked for, so it also fires when there is nothing to give.
    Extensions::ExtensionUtilities::Invoke(_startInteraction);
    Item* item = GetItem();
    if (!item) return;
    // Reads as null if the interaction destroys the item, which keeps a dead one from the
    // listeners.
    engine::Ref<Item> given(item);
    item->Interact(actor);
    if (given) OnGiveItem.Invoke(*given);
}

const engine::Transform& ItemGiver::SpawnPoint() const {
    return _spawnPoint ? *_spawnPoint : transform();
}

void ItemGiver::DropDestroyed() {
    std::erase_if(_items, [](const engine::Ref<Item>& item) { return !item; });
}

// Counts every copy still existing, whether held, stored or lying free.
int ItemGiver::GivenCount() {
    DropDestroyed();
    return static_cast<int>(_items.size());
}

Item* ItemGiver::GetItem() {
    DropDestroyed();
    Item* item = nullptr;
    // With a cap of 2, the first two calls spawn and the third reuses a free copy or fails if both
    // are taken. Destroying one brings the size back to 1, so the next call spawns again.
    if (static_cast<int>(_items.size()) < _existingItemsCount) {
        if (!_spawner) {
            engine::Log::Warning("ItemGiver \"" + gameObject().name() + "\" has no spawner", this);
            return nullptr;
        }
        const engine::Transform& point = SpawnPoint();
        item = _spawner->Spawn(_givableItem.get(), point.position(), point.rotation());
        if (!item) {
            engine::Log::Warning("ItemGiver \"" + gameObject().name() + "\" could not make its item", this);
            return nullptr;
        }
    } else {
        item = GetFromPool();
        if (!item) {
            engine::Log::Warning("ItemGiver \"" + gameObject().name() + "\": every copy is held or stored",
                                 this);
            return nullptr;
        }
    }
    // A reused copy may have been deactivated by ReturnAll or still be moving; this makes it
    // active and free before it is offered.
    item->ToDefaultState();
    // GetFromPool has removed a reused copy, so it is tracked once and goes to the back: after A
    // is reused, [A, B] becomes [B, A] and B is tried first next time.
    _items.emplace_back(item);
    return item;
}

Item* ItemGiver::GetFromPool() {
    DropDestroyed();
    for (auto it = _items.begin(); it != _items.end(); ++it) {
        Item* item = it->Get();
        // A held or stored copy is not free: taking it back would leave its holder counting a lost item.
        if (!item->IsAvailable()) continue;
        // Invalidates the iterator, which is fine only because this pass returns without advancing
        // it.
        _items.erase(it);
        const engine::Transform& point = SpawnPoint();
        item->transform().SetPositionAndRotation(point.position(), point.rotation());
        // The body gets the same pose as the transform, and its old motion is cleared so the copy
        // does not arrive still falling or spinning.
        if (engine::Rigidbody* body = item->Body()) {
            body->SetPosition(point.position());
            body->SetRotation(point.rotation());
            body->SetVelocity({0, 0, 0});
            body->SetAngularVelocity({0, 0, 0});
        }
        return item;
    }
    return nullptr;
}

// The copies stay in _items, so they still count towards the cap.
void ItemGiver::ReturnAll() {
    for (const auto& item : _items)
        if (item) item->gameObject().SetActive(false);
}

void ItemGiver::DestroyAll() {
    for (const auto& item : _items)
        if (item) engine::Destroy(item->gameObject());
    // Empties the count at once, so the next GetItem spawns anew.
    _items.clear();
}

}  // namespace MainGame::Items
