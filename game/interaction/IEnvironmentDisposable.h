#pragma once
// One-shot objects that are used up: their saved state and the event raised when they are used.

#include "engine/core/Event.h"
#include "engine/json/Enums.h"

namespace MainGame::Interaction {

enum class DisposableState { Available = 0, Disposed = 1 };
// Saved by member name (object state serializer).
HUSH_ENUM_NAMES(DisposableState, Available, Disposed)

class IEnvironmentDisposable {
public:
    virtual ~IEnvironmentDisposable() = default;
    [[nodiscard]] virtual engine::Event<>& OnDisposed() = 0;
    [[nodiscard]] virtual bool IsDisposed() const = 0;
    virtual void Dispose() = 0;
};

}  // namespace MainGame::Interaction
