#pragma once
// A scene's spawner of objects of one kind: puts them into the scene and reports when they come and go.

#include "engine/core/Event.h"

namespace MainGame {

template <class T>
class ISpawner {
public:
    virtual ~ISpawner() = default;
    engine::Event<T&> OnSpawn;
    engine::Event<T&> OnDespawn;
};

}  // namespace MainGame
