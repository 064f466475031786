/*
 * Declares the installer that takes four sliders and a toggle from the scene and passes them to
 * the options service.
 */
#pragma once
// The settings page of a scene: the stored volumes, sensitivity, opacity and vibration, and their controls.

#include "engine/content/Fields.h"
#include "engine/content/SceneContext.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Toggle.h"
#include "game/ui/SliderExtension.h"

namespace CompositeRoot {

class SettingsInstaller final : public engine::MonoInstaller {
public:
    static void Describe(engine::Fields<SettingsInstaller>& f) {
        // The quoted names are the keys the scene's data uses for these fields, so renaming one
        // means changing that data too.
        f.Ref("_sound", &SettingsInstaller::_sound)
            .Ref("_music", &SettingsInstaller::_music)
            .Ref("_sensitivity", &SettingsInstaller::_sensitivity)
            .Ref("_opacity", &SettingsInstaller::_opacity)
            .Ref("_vibration", &SettingsInstaller::_vibration);
    }
    void InstallBindings() override;

    // The controls belong to the scene; a Ref here only points to one, and may be empty.
    engine::Ref<MainGame::UI::SliderExtension> _sound;
    engine::Ref<MainGame::UI::SliderExtension> _music;
    engine::Ref<MainGame::UI::SliderExtension> _sensitivity;
    engine::Ref<MainGame::UI::SliderExtension> _opacity;
    engine::Ref<engine::Toggle> _vibration;

private:
    void BindOptionsSetter();
};

}  // namespace CompositeRoot
