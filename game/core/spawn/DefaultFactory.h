#pragma once
// Objects made at run time through a container, so that the copy's components receive their dependencies
// before they wake. The gameplay scene binds it as the factory of items and of hint views.

#include "engine/content/Content.h"
#include "engine/di/Container.h"
#include "engine/math/Types.h"
#include "engine/scene/Transform.h"
#include "game/core/spawn/SpawnedComponent.h"

namespace CompositeRoot {

// Makes one object from a template, at a world pose under `parent`, or under `parent` with the template's
// local pose. Returns the copy's T; a template without one throws and leaves nothing in the scene.
template <class T>
class IRuntimeFactory {
public:
    virtual ~IRuntimeFactory() = default;
    virtual T& Create(const engine::ObjectTemplate& original, const engine::Vector3& position,
                      const engine::Quaternion& rotation, engine::Transform* parent) = 0;
    virtual T& Create(const engine::ObjectTemplate& original, engine::Transform* parent) = 0;
};

}  // namespace CompositeRoot

namespace MainGame::Spawn {

template <class T>
class DefaultFactory final : public CompositeRoot::IRuntimeFactory<T> {
public:
    // The container outlives what it binds, this factory among them.
    explicit DefaultFactory(engine::Container& container) : _container(&container) {}

    T& Create(const engine::ObjectTemplate& original, const engine::Vector3& position,
              const engine::Quaternion& rotation, engine::Transform* parent) override {
        return spawn_detail::ComponentOf<T>(
            engine::Content::Instantiate(original, position, rotation, parent, _container), original);
    }
    T& Create(const engine::ObjectTemplate& original, engine::Transform* parent) override {
        return spawn_detail::ComponentOf<T>(engine::Content::Instantiate(original, parent, _container),
                                            original);
    }

private:
    engine::Container* _container;
};

}  // namespace MainGame::Spawn
