#pragma once
// One-shot objects that are used up: their saved state and the event raised when they are used.

#include "engine/core/Event.h"

namespace MainGame::Interaction {

enum class DisposableState { Available = 0, Disposed = 1 };

class IEnvironmentDisposable {
public:
    virtual ~IEnvironmentDisposable() = default;
    [[nodiscard]] virtual engine::Event<>& OnDisposed() = 0;
    [[nodiscard]] virtual bool IsDisposed() const = 0;
    virtual void Dispose() = 0;
};

}  // namespace MainGame::Interaction
