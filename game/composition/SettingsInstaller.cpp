/*
 * Connects the stored options to the page's controls: one service holds the options, and a Setter
 * is built from that service and the five controls.
 */
#include "game/composition/SettingsInstaller.h"

#include "engine/di/Lifecycle.h"
#include "game/game_state/data/SoundsData.h"
#include "game/player/InputSystem.h"
#include "game/ui/options/SecondaryOptions.h"

namespace CompositeRoot {

using engine::IDisposable;
using engine::IInitializable;
using engine::Resolver;

void SettingsInstaller::InstallBindings() {
    BindOptionsSetter();
}

void SettingsInstaller::BindOptionsSetter() {
    Bind<SecondaryOptions>().WithInterfaces<IInitializable>().AsSingle().NonLazy().FromFactory(
        [](Resolver& r) {
            // Input and sound data are required here, unlike the controls, which may be missing.
            auto input = r.Resolve<MainGame::Input::InputSystem>();
            auto sounds = r.Resolve<MainGame::Data::Sounds::SoundsData>();
            return std::make_shared<SecondaryOptions>(std::move(input), std::move(sounds));
        });
    // Copies of the Refs go into the factory, so it does not depend on the installer.
    auto sound = _sound, music = _music, sensitivity = _sensitivity, opacity = _opacity;
    auto vibration = _vibration;
    Bind<SecondaryOptions::Setter>()
        .WithInterfaces<IInitializable, IDisposable>()
        .AsSingle()
        .NonLazy()
        .FromFactory([sound, music, sensitivity, opacity, vibration](Resolver& r) {
            // The four sliders share one type, so only their order (sound, music, sensitivity,
            // opacity) tells them apart. An empty field arrives as a null pointer.
            return std::make_shared<SecondaryOptions::Setter>(r.Resolve<SecondaryOptions>(), sound.Get(),
                                                              music.Get(), sensitivity.Get(), opacity.Get(),
                                                              vibration.Get());
        });
}

}  // namespace CompositeRoot
