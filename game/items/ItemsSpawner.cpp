/*
 * Creates items through the factory and announces their arrival and their end. Spawn hooks each
 * item's OnDestruction, which leads through ItemDestroy to OnDespawn.
 */
#include "game/items/ItemsSpawner.h"

#include "game/items/Item.h"

namespace MainGame::Spawn {

ItemsSpawner::ItemsSpawner(std::shared_ptr<CompositeRoot::IRuntimeFactory<Items::Item>> factory,
                           engine::Ref<engine::Transform> parent)
    : _factory(std::move(factory)), _parent(std::move(parent)) {}

Items::Item* ItemsSpawner::Spawn(const engine::ObjectTemplate* original, const engine::Vector3& position,
                                 const engine::Quaternion& rotation) {
    if (!original) return nullptr;
    Items::Item& item = _factory->Create(*original, position, rotation, _parent.Get());
    item.SetDefaultParent(_parent.Get());
    // The handler needs its own token to unsubscribe, but the token exists only once Subscribe
    // returns. Both therefore share this holder, filled in just after the handler is made.
    auto token = std::make_shared<engine::EventToken>();
    std::weak_ptr<const bool> alive = _alive;
    *token = item.OnDestruction.Subscribe([this, alive, token](Items::Item& destroyed) {
        if (alive.expired()) return;
        destroyed.OnDestruction.Unsubscribe(*token);
        ItemDestroy(destroyed);
    });
    // Raised last, so listeners get an item with its default parent set and its destruction
    // already followed.
    OnSpawn.Invoke(item);
    return &item;
}

void ItemsSpawner::ItemDestroy(Items::Item& item) {
    OnDespawn.Invoke(item);
}

}  // namespace MainGame::Spawn
