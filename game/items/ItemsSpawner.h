#pragma once
// The scene's spawner of items: chests, crafting, puzzle props and the scene-items restore put items into the
// scene through it, and whoever follows items made at run time (thrown-item sounds, hints) listens to its
// OnSpawn and OnDespawn. It keeps no list of its items: each tells it once when its object is destroyed.

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/ISpawner.h"
#include "game/core/spawn/DefaultFactory.h"

namespace MainGame::Items {
class Item;
}

namespace MainGame::Spawn {

class ItemsSpawner final : public ISpawner<Items::Item> {
public:
    // `parent`: the scene installer's items parent; none puts items at the scene's root.
    ItemsSpawner(std::shared_ptr<CompositeRoot::IRuntimeFactory<Items::Item>> factory,
                 engine::Ref<engine::Transform> parent);

    // Null for a missing template, with no event. Otherwise the item, made through the factory at the world
    // pose under the items parent, which becomes its default parent; OnSpawn has been raised.
    Items::Item* Spawn(const engine::ObjectTemplate* original, const engine::Vector3& position,
                       const engine::Quaternion& rotation) override;

private:
    void ItemDestroy(Items::Item& item);

    std::shared_ptr<CompositeRoot::IRuntimeFactory<Items::Item>> _factory;
    engine::Ref<engine::Transform> _parent;
    // Items may outlive the spawner (the scene's container goes before its objects): their handlers ask this.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace MainGame::Spawn
