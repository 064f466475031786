#pragma once
// Objects whose enumeration state is saved and restored by the object state serializer.

#include "engine/core/Event.h"

namespace MainGame::Interaction {

template <class T>
class IStateSwitcher {
public:
    virtual ~IStateSwitcher() = default;
    virtual void MoveToState(T state) = 0;
};

template <class T>
class IInteractableSwitcher {
public:
    virtual ~IInteractableSwitcher() = default;
    [[nodiscard]] virtual engine::Event<T>& OnChangeState() = 0;
    [[nodiscard]] virtual T StateTitle() const = 0;
    // Applies the consequences of the current state (after a restore or at scene start).
    virtual void Initialize() = 0;
};

}  // namespace MainGame::Interaction
