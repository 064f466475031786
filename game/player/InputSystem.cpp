/*
 * Turns the input layer's button and axis readings into the game's events and four axis values.
 * Initialize hooks one delegate per button and enters the Default mode; from then on Tick updates
 * the current state and the axis getters read from it. MoveToState swaps that state through a
 * table of factories filled in the constructor. Dispose has to run before the object is destroyed,
 * because the delegates hold plain pointers to its events.
 */
#include "game/player/InputSystem.h"

#include <string_view>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/input/InputManager.h"
#include "engine/input/Player.h"
#include "game/player/InputSettings.h"

namespace MainGame::Input {

namespace {

template <class State>
auto Adapt(
    std::shared_ptr<engine::Factory<State, engine::Player&, std::shared_ptr<const InputMap>>> factory) {
    // Sharing the factory keeps it alive with the lambda and leaves the lambda copyable, which
    // std::function demands.
    return [factory = std::move(factory)](engine::Player& player, std::shared_ptr<const InputMap> map) {
        return std::shared_ptr<IInputState>(factory->Create(player, std::move(map)));
    };
}

}  // namespace

InputSystem::InputSystem(std::shared_ptr<const InputSettings> settings,
                         std::shared_ptr<DefaultInput::Factory> defaultInput,
                         std::shared_ptr<SpinInput::Factory> spinInput)
    : _settings(std::move(settings)) {
    if (defaultInput) _states.emplace(InputType::Default, Adapt(std::move(defaultInput)));
    if (spinInput) _states.emplace(InputType::Spin, Adapt(std::move(spinInput)));
}

InputSystem::~InputSystem() = default;

void InputSystem::Initialize() {
    if (_initialized) {
        engine::Log::Warning("Input system already initialized");
        return;
    }
    // Set before the MoveToState call below, which refuses to work while the flag is false.
    _initialized = true;
    _player = &engine::InputManager::Current().GetPlayer(0);

    // The buttons in the order the game names them; each raises its event on the update it went down.
    const std::pair<std::string_view, engine::Event<>*> buttons[] = {
        {"Crouch", &OnCrouch},     {"Interaction", &OnInteract},
        {"Drop", &OnDrop},         {"Pause", &OnPause},
        {"Action", &OnItemAction}, {"Back", &OnBack},
        {"Hints", &OnHint},        {"Trap", &OnTrap},
        {"Spray", &OnSpray},       {"Petard", &OnPetard},
    };
    for (const auto& [action, event] : buttons) {
        // The event pointer is captured by value because the table is local and gone after this
        // method; the events themselves are members. The tokens are kept for Dispose.
        _handlers.push_back(_player->AddInputEventDelegate(
            [event = event](const engine::InputActionEventData&) { event->Invoke(); },
            engine::InputActionEventType::ButtonJustPressed, action));
    }
    MoveToState(InputType::Default);
}

void InputSystem::MoveToState(InputType type) {
    if (!_initialized) {
        engine::Log::Error("InputSystem not initialized");
        return;
    }
    std::shared_ptr<const InputMap> map;
    const auto factory = _states.find(type);
    // Everything that can be refused is checked before the old state is touched, so a failed
    // switch leaves it running.
    if (!_settings || !_settings->TryGetMap(type, map) || factory == _states.end()) {
        engine::Log::Error(engine::Format("Cannot get map with type {0}", type));
        return;
    }
    // The old state is disposed and released before its successor is made, so the two are never
    // active together.
    if (_currentState) _currentState->Dispose();
    _currentState = nullptr;
    _currentState = factory->second(*_player, std::move(map));
}

void InputSystem::Tick() {
    if (_currentState) _currentState->Update();
}

void InputSystem::Dispose() {
    if (!_initialized) return;
    for (const auto token : _handlers) _player->RemoveInputEventDelegate(token);
    _handlers.clear();
    if (_currentState) _currentState->Dispose();
    _currentState = nullptr;
}

float InputSystem::VerticalAxis() const {
    // With a sensitivity of 2, a state's 0.25 comes out as 0.5.
    return _currentState ? _sensitivity * _currentState->VerticalAxis() : 0.0f;
}
float InputSystem::HorizontalAxis() const {
    return _currentState ? _sensitivity * _currentState->HorizontalAxis() : 0.0f;
}
float InputSystem::ForwardMovement() const {
    return _currentState ? _currentState->ForwardMovement() : 0.0f;
}
float InputSystem::SideMovement() const {
    return _currentState ? _currentState->SideMovement() : 0.0f;
}

}  // namespace MainGame::Input
