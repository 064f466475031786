#pragma once
// A trigger volume typed by the component T it reacts to. The physics trigger messages become OnEnter(T)
// and OnExit(T): the concrete kind finds the T that belongs to the collider (TryGetComponent), may refuse
// the enter or exit (EnterValidate, ExitValidate) and records it (Enter, Exit) before the event is raised.
// Like every physics message, this runs whether or not the component is enabled.

#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace MainGame::Environment {

template <class T>
class ComponentTrigger : public engine::Behaviour {
public:
    engine::Event<T&> OnEnter;
    engine::Event<T&> OnExit;

    void OnTriggerEnter(engine::Collider& other) override {
        T* component = TryGetComponent(other);
        if (!component || !EnterValidate(*component)) return;
        Enter(*component);
        OnEnter.Invoke(*component);
    }

    void OnTriggerExit(engine::Collider& other) override {
        T* component = TryGetComponent(other);
        if (!component || !ExitValidate(*component)) return;
        Exit(*component);
        OnExit.Invoke(*component);
    }

protected:
    ComponentTrigger() = default;
    // A copy has the settings and none of the subscribers.
    ComponentTrigger(const ComponentTrigger& other) : engine::Behaviour(other) {}

    // The T that belongs to the collider, or null when there is none.
    [[nodiscard]] virtual T* TryGetComponent(engine::Collider& collider) const = 0;
    [[nodiscard]] virtual bool EnterValidate(T& /*component*/) { return true; }
    [[nodiscard]] virtual bool ExitValidate(T& /*component*/) { return true; }
    virtual void Enter(T& /*component*/) {}
    virtual void Exit(T& /*component*/) {}
};

}  // namespace MainGame::Environment
