/*
 * Keeps the player's settings and links them to the controls of the settings page. Volumes and
 * opacity live in SecondaryOptions' own fields, while sensitivity and vibration are held by the
 * input system and the haptics switch. When a control changes, Setter passes its value to the
 * options, which apply it, and then writes it to the preferences. Calling a Set method on the
 * options directly therefore changes the running game but stores nothing.
 */
#include "game/ui/options/SecondaryOptions.h"

#include "engine/platform/Haptics.h"
#include "engine/platform/Preferences.h"
#include "game/game_state/data/SoundsData.h"
#include "game/player/InputSystem.h"

namespace CompositeRoot {

namespace {

// Saves on each call, so a change does not wait for a later save. The result is dropped: the
// setting stays applied whatever Save reports.
void StoreFloat(std::string_view key, float value) {
    auto& preferences = engine::Preferences::Instance();
    preferences.SetFloat(key, value);
    (void)preferences.Save();
}

}  // namespace

// The input system must not be null, as it is used at once. It is reached through the member
// because the parameter has been moved from.
SecondaryOptions::SecondaryOptions(std::shared_ptr<MainGame::Input::InputSystem> inputSystem,
                                   std::shared_ptr<const MainGame::Data::Sounds::SoundsData> soundsData)
    : _inputSystem(std::move(inputSystem)), _soundsData(std::move(soundsData)) {
    auto& preferences = engine::Preferences::Instance();
    _opacity = preferences.GetFloat(OpacityKey, OpacityDefault);
    _inputSystem->SetSensitivity(preferences.GetFloat(SensitivityKey, SensitivityDefault));
    _soundVolume = preferences.GetFloat(SoundKey, SoundDefault);
    _musicVolume = preferences.GetFloat(MusicKey, MusicDefault);
    // With no stored value the default goes in as 1 and comes out as on; a stored 0 or 2 means
    // off.
    engine::Haptics::SetEnabled(IntToBool(preferences.GetInt(VibrationKey, BoolToInt(VibrationDefault))));
}

void SecondaryOptions::Initialize() {
    _soundsData->SetSoundMixer(_soundVolume);
    _soundsData->SetMusicMixer(_musicVolume);
}

void SecondaryOptions::SetSoundVolume(float volume) {
    _soundVolume = volume;
    _soundsData->SetSoundMixer(volume);
}

void SecondaryOptions::SetMusicVolume(float volume) {
    _musicVolume = volume;
    _soundsData->SetMusicMixer(volume);
}

// Read from the input system each time, so there is no second copy to keep in step.
float SecondaryOptions::Sensitive() const {
    return _inputSystem->Sensitivity();
}

void SecondaryOptions::SetSensitive(float sensitivity) {
    _inputSystem->SetSensitivity(sensitivity);
}

bool SecondaryOptions::Vibration() const {
    return engine::Haptics::IsEnabled();
}

void SecondaryOptions::SetVibration(bool on) {
    engine::Haptics::SetEnabled(on);
}

SecondaryOptions::Setter::Setter(std::shared_ptr<SecondaryOptions> options, Slider* sound, Slider* music,
                                 Slider* sensitivity, Slider* opacity, engine::Toggle* vibration)
    : _options(std::move(options)),
      _sound(sound),
      _music(music),
      _sensitivity(sensitivity),
      _opacity(opacity),
      _vibration(vibration) {
    if (_opacity) _opacity->SetValue(OpacityToSlider(*_opacity, _options->Opacity()));
    if (_sensitivity) _sensitivity->SetValue(_options->Sensitive());
    if (_vibration) _vibration->SetIsOn(_options->Vibration());

    // Connected after the values above are set, so showing the stored vibration cannot come back
    // through onValueChanged as a change to store.
    if (_sound) _subscriptions.push_back(_sound->OnChangingEnd.Connect([this] { ChangeSound(); }));
    if (_music) _subscriptions.push_back(_music->OnChangingEnd.Connect([this] { ChangeMusic(); }));
    if (_sensitivity)
        _subscriptions.push_back(_sensitivity->OnChangingEnd.Connect([this] { ChangeSensitivity(); }));
    if (_opacity) _subscriptions.push_back(_opacity->OnChangingEnd.Connect([this] { ChangeOpacity(); }));
    if (_vibration)
        _subscriptions.push_back(
            _vibration->onValueChanged.Connect([this](bool on) { ChangeVibration(on); }));
}

void SecondaryOptions::Setter::Initialize() {
    // These sliders are already connected by now; this relies on OnChangingEnd being raised by a
    // release, not by SetValue.
    if (_sound) _sound->SetValue(_options->SoundVolume());
    if (_music) _music->SetValue(_options->MusicVolume());
}

// Controls destroyed with their scene have taken their handlers along.
void SecondaryOptions::Setter::Dispose() {
    _subscriptions.clear();
}

void SecondaryOptions::Setter::ChangeSound() {
    // Uses the slider unchecked: the handler is connected only when there is one, and a direct
    // caller must make sure of the same.
    _options->SetSoundVolume(_sound->value());
    StoreFloat(SoundKey, _options->SoundVolume());
}

void SecondaryOptions::Setter::ChangeMusic() {
    _options->SetMusicVolume(_music->value());
    StoreFloat(MusicKey, _options->MusicVolume());
}

void SecondaryOptions::Setter::ChangeSensitivity() {
    _options->SetSensitive(_sensitivity->value());
    // Stores what the input system reports after the change, not the slider's raw value.
    StoreFloat(SensitivityKey, _options->Sensitive());
}

void SecondaryOptions::Setter::ChangeOpacity() {
    _options->SetOpacity(SliderToOpacity(*_opacity));
    StoreFloat(OpacityKey, _options->Opacity());
}

void SecondaryOptions::Setter::ChangeVibration(bool on) {
    _options->SetVibration(on);
    auto& preferences = engine::Preferences::Instance();
    preferences.SetInt(VibrationKey, BoolToInt(on));
    (void)preferences.Save();
}

float SecondaryOptions::Setter::SliderToOpacity(const Slider& slider) {
    const float range = slider.maxValue() - slider.minValue();
    // Written as a negation so that a NaN range is caught along with zero and negative ones,
    // before the division.
    if (!(range > 0)) return 0;
    // On a slider from 0 to 10, the value 2 gives (10 - 2) / 10 = 0.8.
    return (slider.maxValue() - slider.value()) / range;
}

float SecondaryOptions::Setter::OpacityToSlider(const Slider& slider, float opacity) {
    // The same slider at opacity 0.8 goes to 10 - 0.8 * 10 = 2. With a one-point range the result
    // is the maximum for any finite opacity.
    return slider.maxValue() - opacity * (slider.maxValue() - slider.minValue());
}

}  // namespace CompositeRoot
