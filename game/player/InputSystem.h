#pragma once
// The game's input vocabulary over the input layer: ten button events and four axes. Nothing else in the
// gameplay code reads the input layer. One object for the whole run (the project container's), initialised
// once, ticked every frame, disposed at shutdown.
//
// The axes come from one exchangeable input state, made for the requested mode by that mode's factory;
// making a state switches the input layer to the controller-map category of its mode.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/json/Enums.h"
#include "game/player/InputStates.h"

namespace engine {
class Player;
}

namespace MainGame::Input {

class InputSettings;

class InputSystem final : public engine::IInitializable,
                          public engine::ITickable,
                          public engine::IDisposable {
public:
    enum class InputType : std::int32_t { Default = 0, Spin = 1 };
    HUSH_NESTED_ENUM_NAMES(InputType, Default, Spin)

    // A null factory leaves its mode without a state (MoveToState then logs and keeps the current one).
    InputSystem(std::shared_ptr<const InputSettings> settings,
                std::shared_ptr<DefaultInput::Factory> defaultInput,
                std::shared_ptr<SpinInput::Factory> spinInput);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Raised on the input update of the frame the button went down.
    engine::Event<> OnCrouch;
    engine::Event<> OnInteract;
    engine::Event<> OnDrop;
    engine::Event<> OnPause;
    engine::Event<> OnItemAction;
    engine::Event<> OnBack;
    engine::Event<> OnHint;
    engine::Event<> OnTrap;
    engine::Event<> OnSpray;
    engine::Event<> OnPetard;

    // Takes input player 0 (InputManager::Current(), which must exist), hears its buttons and switches to
    // Default. A second call only warns.
    void Initialize() override;
    // Replaces the current state by a fresh one of `type` (also when it is the current mode). Before
    // Initialize, or for a mode without a map or factory, logs an error and keeps the current state.
    void MoveToState(InputType type);
    void Tick() override;
    // After Initialize: stops hearing the buttons and disposes the current state. Before it: nothing.
    void Dispose() override;

    // Look axes scaled by Sensitivity; movement axes as the state gives them. 0 while there is no state.
    [[nodiscard]] float VerticalAxis() const;
    [[nodiscard]] float HorizontalAxis() const;
    [[nodiscard]] float ForwardMovement() const;
    [[nodiscard]] float SideMovement() const;

    [[nodiscard]] bool Initialized() const { return _initialized; }
    [[nodiscard]] float Sensitivity() const { return _sensitivity; }
    void SetSensitivity(float value) { _sensitivity = value; }

private:
    using StateFactory =
        std::function<std::shared_ptr<IInputState>(engine::Player&, std::shared_ptr<const InputMap>)>;

    std::shared_ptr<const InputSettings> _settings;
    std::map<InputType, StateFactory> _states;
    engine::Player* _player = nullptr;  // the input layer's player 0; it outlives the run's services
    std::shared_ptr<IInputState> _currentState;
    std::vector<engine::EventToken> _handlers;
    bool _initialized = false;
    float _sensitivity = 1;
};

}  // namespace MainGame::Input
