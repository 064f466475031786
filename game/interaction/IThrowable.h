#pragma once
// An item that can be thrown: the hands throw it along the aim with its own force; it flies until it lands.
// Landing is what every grounded item reports (ItemGrounding), so the event lives in a shared base that a
// throwable grounded item holds once.

#include "engine/core/Event.h"
#include "engine/math/Types.h"

namespace MainGame::Interaction {

class ILanding {
public:
    virtual ~ILanding() = default;
    // Raised when the item has landed and is back at rest.
    engine::Event<> OnTouchCollider;

protected:
    ILanding() = default;
    // A copy (a cloned component) starts without listeners.
    ILanding(const ILanding&) {}
    ILanding& operator=(const ILanding&) = delete;
};

class IThrowable : public virtual ILanding {
public:
    // Raised when the item is thrown.
    engine::Event<> OnThrow;

    // The factor the throw direction is multiplied by.
    [[nodiscard]] virtual float Force() const = 0;
    // Lets the item go with `force`, added once to its body as a force.
    virtual void Throw(const engine::Vector3& force) = 0;
    virtual void ChangeForce(float force) = 0;

protected:
    IThrowable() = default;
    IThrowable(const IThrowable& other) : ILanding(other) {}
    IThrowable& operator=(const IThrowable&) = delete;
};

}  // namespace MainGame::Interaction
