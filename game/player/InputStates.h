#pragma once
// The input system's exchangeable states: each one turns on its mode's controller-map category when it is
// made and computes the four axes its own way. The container makes them through their nested factories,
// from the input player and the mode's map; it supplies the other arguments itself.

#include <memory>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"

namespace engine {
class Player;
class Resolver;
template <class T, class... Params>
class Factory;
}  // namespace engine

namespace MainGame::Input {

class InputMap;
class InputSettings;
class InputSystem;

class IInputState : public engine::IDisposable {
public:
    [[nodiscard]] virtual float VerticalAxis() const = 0;
    [[nodiscard]] virtual float HorizontalAxis() const = 0;
    [[nodiscard]] virtual float ForwardMovement() const = 0;
    [[nodiscard]] virtual float SideMovement() const = 0;
    // Once per frame, from InputSystem::Tick.
    virtual void Update() = 0;
};

// Plain joystick walking and touch looking.
class DefaultInput final : public IInputState {
public:
    using Factory = engine::Factory<DefaultInput, engine::Player&, std::shared_ptr<const InputMap>>;

    DefaultInput(engine::Player& player, std::shared_ptr<const InputMap> map);

    // Raw "LookVertical" / "LookHorizontal"; processed "MovementForward" / "MovementSide".
    [[nodiscard]] float VerticalAxis() const override;
    [[nodiscard]] float HorizontalAxis() const override;
    [[nodiscard]] float ForwardMovement() const override;
    [[nodiscard]] float SideMovement() const override;
    void Update() override {}
    void Dispose() override {}

private:
    engine::Player* _player;
    std::shared_ptr<const InputMap> _map;
};

// Walking by circling a stick: each frame's turn of the "SpinX"/"SpinY" stick, clockwise positive, at most
// MaxSpinAnglePerFrame degrees, plus a push of PushForce when "Qte" goes down (minus it for its negative
// direction). No side movement.
class SpinInput final : public IInputState {
public:
    using Factory = engine::Factory<SpinInput, engine::Player&, std::shared_ptr<const InputMap>>;

    SpinInput(engine::Player& player, std::shared_ptr<const InputMap> map,
              std::shared_ptr<const InputSettings> settings);
    // The factory's method: the settings come from the container.
    static std::shared_ptr<SpinInput> Create(engine::Resolver& resolver, engine::Player& player,
                                             std::shared_ptr<const InputMap> map);

    [[nodiscard]] float VerticalAxis() const override;
    [[nodiscard]] float HorizontalAxis() const override;
    [[nodiscard]] float ForwardMovement() const override;
    [[nodiscard]] float SideMovement() const override { return 0; }
    // The spin step of this frame. A released stick gives 0 and keeps the last angle, so the next touch is
    // measured from it (and limited like any other step).
    void Update() override;
    void Dispose() override {}

private:
    [[nodiscard]] float Push() const;

    engine::Player* _player;
    std::shared_ptr<const InputSettings> _settings;
    std::shared_ptr<const InputMap> _map;
    float _lastAngle = 0;
    float _angle = 0;
    float _delta = 0;
};

// Walking by impulses: the item-action button pushes one way, crouch the other, and the push fades.
class PushInput final : public IInputState {
public:
    using Factory = engine::Factory<PushInput, engine::Player&, std::shared_ptr<const InputMap>>;

    PushInput(engine::Player& player, std::shared_ptr<const InputMap> map,
              std::shared_ptr<const InputSettings> settings, InputSystem& input);
    // The factory's method: the settings and the input system come from the container.
    static std::shared_ptr<PushInput> Create(engine::Resolver& resolver, engine::Player& player,
                                             std::shared_ptr<const InputMap> map);

    [[nodiscard]] float VerticalAxis() const override;
    [[nodiscard]] float HorizontalAxis() const override;
    [[nodiscard]] float ForwardMovement() const override { return _push; }
    [[nodiscard]] float SideMovement() const override { return 0; }
    void Update() override;
    // Stops following the two buttons; a second call does nothing.
    void Dispose() override;

    // The item action pushes to minus PushForce, crouch to plus PushForce.
    void PushForward();
    void PushBackward();

private:
    engine::Player* _player;
    std::shared_ptr<const InputSettings> _settings;
    std::shared_ptr<const InputMap> _map;
    float _push = 0;
    engine::Subscription _forward;
    engine::Subscription _backward;
};

}  // namespace MainGame::Input
