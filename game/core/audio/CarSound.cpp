/*
 * Turns the throttle value of each physics step into the volume and pitch of a main loop and the
 * volume of a second layer. UpdateSound compares the value with the previous step's to choose when
 * TweenAcceleration swells or fades the layer, while _accelTime drives the pitch.
 */
#include "game/core/audio/CarSound.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"

namespace MainGame::Audio {

CarSound::CarSound(const CarSound& other)
    : engine::Behaviour(other),
      _main(other._main),
      _minMainVolume(other._minMainVolume),
      _acceleration(other._acceleration),
      _accelCurve(other._accelCurve),
      _deccelCurve(other._deccelCurve),
      _maxAccelTime(other._maxAccelTime),
      _minAccelTime(other._minAccelTime),
      _accelMultiplayer(other._accelMultiplayer) {}

void CarSound::OnCloned(const engine::CloneMap& map) {
    map.Remap(_main);
    map.Remap(_acceleration);
}

engine::AudioSource& CarSound::Main() const {
    return engine::Required(_main, "CarSound", "_main");
}

engine::AudioSource& CarSound::Acceleration() const {
    return engine::Required(_acceleration, "CarSound", "_acceleration");
}

void CarSound::Play() {
    Main().Play();
    Acceleration().Play();
    Acceleration().SetVolume(0);
    Main().SetVolume(_minMainVolume);
}

void CarSound::Stop() {
    Main().Stop();
    Acceleration().Stop();
}

void CarSound::UpdateSound(float accel) {
    // A press counts only after a step with exactly 0; raising a throttle that is already held
    // does not restart the swell.
    if (accel > 0 && _lastAccel == 0) {
        TweenAcceleration(1, _maxAccelTime, _accelCurve);
        _deccel = false;
        _accelTime = 0;
    } else if (_deccel) {
        // During a fade, easing off further drops the pitch back to its base.
        if (accel < _lastAccel) _accelTime = 0;
    } else if (_accelTime >= _maxAccelTime || accel < _lastAccel) {
        TweenAcceleration(0, _minAccelTime, _deccelCurve);
        _deccel = true;
    }
    if (accel > 0 && _accelTime < _maxAccelTime) _accelTime += engine::Time::fixedDeltaTime();

    // Ease-out: half throttle gives 1 - 0.5 * 0.5 = 0.75. The inner min keeps the lower bound at
    // or below 1, as std::clamp requires.
    const float eased = 1 - (1 - accel) * (1 - accel);
    Main().SetVolume(std::clamp(eased, std::min(_minMainVolume, 1.0f), 1.0f));
    // With a factor of 0.75, 2 seconds of throttle give pitch 2.5.
    Main().SetPitch(_accelMultiplayer * _accelTime + 1);
    _lastAccel = accel;
}

void CarSound::TweenAcceleration(float volume, float duration, const engine::AnimationCurve& curve) {
    _accelTweener.Kill();
    // The lambdas capture this copy instead of the component and test it on each call.
    engine::Ref<engine::AudioSource> layer = _acceleration;
    _accelTweener = engine::Tween::To([layer] { return layer ? layer->volume() : 0.0f; },
                                      [layer](float v) {
                                          if (layer) layer->SetVolume(v);
                                      },
                                      volume, duration)
                        .SetTarget(layer.Get());
    if (curve.length() > 0) _accelTweener.SetEase(curve);
}

void CarSound::OnDestroy() {
    _accelTweener.Kill();
}

}  // namespace MainGame::Audio
