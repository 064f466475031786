#pragma once
// Something that tells when its object is destroyed, with itself (the item spawner listens).

#include "engine/core/Event.h"

namespace MainGame::Items {

template <class T>
class IDestructable {
public:
    virtual ~IDestructable() = default;
    engine::Event<T&> OnDestruction;

protected:
    IDestructable() = default;
    // A copy (a cloned scene component) starts without listeners.
    IDestructable(const IDestructable& /*other*/) {}
    IDestructable& operator=(const IDestructable&) = delete;
};

}  // namespace MainGame::Items
