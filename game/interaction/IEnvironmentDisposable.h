#pragma once
// One-shot objects that are used up and the event raised when they are used.

#include "engine/core/Event.h"
#include "game/save/DisposableState.h"

namespace MainGame::Interaction {

class IEnvironmentDisposable {
public:
    virtual ~IEnvironmentDisposable() = default;
    [[nodiscard]] virtual engine::Event<>& OnDisposed() = 0;
    [[nodiscard]] virtual bool IsDisposed() const = 0;
    virtual void Dispose() = 0;
};

}  // namespace MainGame::Interaction
