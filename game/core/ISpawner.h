#pragma once
// A scene's spawner of objects of one kind: puts them into the scene and reports when they come and go.

#include "engine/core/Event.h"
#include "engine/math/Types.h"

namespace engine {
class ObjectTemplate;
}

namespace MainGame {

template <class T>
class ISpawner {
public:
    virtual ~ISpawner() = default;
    engine::Event<T&> OnSpawn;
    engine::Event<T&> OnDespawn;

    // A new object made from `original` at a world pose, or null (and no event) for a missing template.
    // The result is the caller's to use during the call; keep an engine::Ref to hold on to it.
    virtual T* Spawn(const engine::ObjectTemplate* original, const engine::Vector3& position,
                     const engine::Quaternion& rotation) = 0;
};

}  // namespace MainGame
