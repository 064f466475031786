#pragma once
// The player's sound, music, look sensitivity, HUD opacity and vibration settings: read from the preference
// store when the scene starts and applied; the settings page's Setter writes each change back.
//
// Keys and defaults: "Sound" 1, "Music" 1, "Sensitivity" 0.25, "Opacity" 0.5 (floats) and "Vibration" (an
// int, on only when it is 1; default 1).

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Toggle.h"
#include "game/ui/SliderExtension.h"

namespace MainGame::Input {
class InputSystem;
}
namespace MainGame::Data::Sounds {
class SoundsData;
}

namespace CompositeRoot {

class SecondaryOptions final : public engine::IInitializable {
public:
    static constexpr std::string_view SoundKey = "Sound";
    static constexpr std::string_view MusicKey = "Music";
    static constexpr std::string_view SensitivityKey = "Sensitivity";
    static constexpr std::string_view OpacityKey = "Opacity";
    static constexpr std::string_view VibrationKey = "Vibration";
    static constexpr float SoundDefault = 1.0f;
    static constexpr float MusicDefault = 1.0f;
    static constexpr float SensitivityDefault = 0.25f;
    static constexpr float OpacityDefault = 0.5f;
    static constexpr bool VibrationDefault = true;

    class Setter;

    // Reads every setting; gives the input system its sensitivity and the haptics switch its state. The
    // volumes reach the mixers in Initialize.
    SecondaryOptions(std::shared_ptr<MainGame::Input::InputSystem> inputSystem,
                     std::shared_ptr<const MainGame::Data::Sounds::SoundsData> soundsData);

    // Applies the stored volumes to their mixers.
    void Initialize() override;

    // Setting a volume applies it to its mixer at once; storing it is the Setter's part.
    [[nodiscard]] float SoundVolume() const { return _soundVolume; }
    void SetSoundVolume(float volume);
    [[nodiscard]] float MusicVolume() const { return _musicVolume; }
    void SetMusicVolume(float volume);
    // The input system's look sensitivity.
    [[nodiscard]] float Sensitive() const;
    void SetSensitive(float sensitivity);
    // The haptics switch.
    [[nodiscard]] bool Vibration() const;
    void SetVibration(bool on);
    // The HUD controls' opacity, 0..1; the HUD's opacity source reads it.
    [[nodiscard]] float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = opacity; }

    [[nodiscard]] static int BoolToInt(bool value) { return value ? 1 : 0; }
    [[nodiscard]] static bool IntToBool(int value) { return value == 1; }

private:
    std::shared_ptr<MainGame::Input::InputSystem> _inputSystem;
    std::shared_ptr<const MainGame::Data::Sounds::SoundsData> _soundsData;
    float _soundVolume = SoundDefault;
    float _musicVolume = MusicDefault;
    float _opacity = OpacityDefault;
};

// Binds the settings page's controls to the options. A slider applies and stores its value when the player
// releases it, not while it is dragged; the toggle on each change. A control that is absent is left out.
class SecondaryOptions::Setter final : public engine::IInitializable, public engine::IDisposable {
public:
    using Slider = MainGame::UI::SliderExtension;

    // Shows the stored opacity, sensitivity and vibration on their controls, then subscribes to them.
    Setter(std::shared_ptr<SecondaryOptions> options, Slider* sound, Slider* music, Slider* sensitivity,
           Slider* opacity, engine::Toggle* vibration);
    Setter(const Setter&) = delete;
    Setter& operator=(const Setter&) = delete;

    // Shows the volumes on their sliders.
    void Initialize() override;
    void Dispose() override;

    void ChangeSound();
    void ChangeMusic();
    void ChangeSensitivity();
    // Stores (maximum - value) / (maximum - minimum): the slider at its maximum is a transparent HUD. A
    // slider whose range is one point stores 0.
    void ChangeOpacity();
    void ChangeVibration(bool on);

    // The opacity slider's position for a stored opacity, the inverse of ChangeOpacity's mapping.
    [[nodiscard]] static float OpacityToSlider(const Slider& slider, float opacity);
    [[nodiscard]] static float SliderToOpacity(const Slider& slider);

private:
    std::shared_ptr<SecondaryOptions> _options;
    engine::Ref<Slider> _sound;
    engine::Ref<Slider> _music;
    engine::Ref<Slider> _sensitivity;
    engine::Ref<Slider> _opacity;
    engine::Ref<engine::Toggle> _vibration;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace CompositeRoot
