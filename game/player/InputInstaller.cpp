/*
 * Registers the input settings, one factory per input state, and the input system as a single
 * instance that is also bound to its lifecycle interfaces.
 */
#include "game/player/InputInstaller.h"

#include <utility>

#include "engine/di/Lifecycle.h"
#include "game/player/InputSettings.h"
#include "game/player/InputStates.h"
#include "game/player/InputSystem.h"

namespace MainGame::Input {

InputInstaller::InputInstaller(std::shared_ptr<const InputSettings> settings)
    : _settings(std::move(settings)) {}

void InputInstaller::InstallBindings() {
    using MapParam = std::shared_ptr<const InputMap>;
    // The binding is for the non-const type, so const is cast away here; the states take the
    // settings back as const.
    Bind<InputSettings>().AsSingle().FromInstance(std::const_pointer_cast<InputSettings>(_settings));
    // Create fetches the settings from the container, so callers pass just the player and the map.
    BindFactory<SpinInput, engine::Player&, MapParam>().FromMethod(&SpinInput::Create);
    BindFactory<DefaultInput, engine::Player&, MapParam>();
    BindFactory<PushInput, engine::Player&, MapParam>().FromMethod(&PushInput::Create);
    Bind<InputSystem>()
        .WithInterfaces<engine::IInitializable, engine::ITickable, engine::IDisposable>()
        .AsSingle()
        .FromNew<std::shared_ptr<const InputSettings>, std::shared_ptr<DefaultInput::Factory>,
                 std::shared_ptr<SpinInput::Factory>>();
}

}  // namespace MainGame::Input
