#pragma once
// The engine sound of a drivable vehicle: a main loop whose volume follows the throttle and whose pitch
// rises while the throttle is held, and an acceleration layer that swells when the throttle is pressed and
// fades once it has been held for _maxAccelTime or is eased off. The vehicle calls Play, Stop and, once per
// physics step, UpdateSound.
//
// Content ("type": "CarSound"): "_main", "_acceleration" (audio sources, required), "_minMainVolume",
// "_accelCurve", "_deccelCurve" (the layer's swell and fade, as curves over their duration; a curve without
// keys eases as tweens do by default), "_maxAccelTime", "_minAccelTime" (seconds), "_accelMultiplayer".

#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace MainGame::Audio {

class CarSound final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<CarSound>& f) {
        f.Ref("_main", &CarSound::_main)
            .Field("_minMainVolume", &CarSound::_minMainVolume)
            .Ref("_acceleration", &CarSound::_acceleration)
            .Field("_accelCurve", &CarSound::_accelCurve)
            .Field("_deccelCurve", &CarSound::_deccelCurve)
            .Field("_maxAccelTime", &CarSound::_maxAccelTime)
            .Field("_minAccelTime", &CarSound::_minAccelTime)
            .Field("_accelMultiplayer", &CarSound::_accelMultiplayer);
    }

    CarSound() = default;
    // A copy has the settings, not the throttle state.
    CarSound(const CarSound& other);
    CarSound& operator=(const CarSound&) = delete;
    HUSH_CLONABLE(CarSound)
    void OnCloned(const engine::CloneMap& map) override;

    // Starts both sources: the layer silent, the main loop at _minMainVolume.
    void Play();
    void Stop();
    // `accel`: the throttle, 0 to 1, of this physics step.
    void UpdateSound(float accel);

protected:
    void OnDestroy() override;

private:
    void TweenAcceleration(float volume, float duration, const engine::AnimationCurve& curve);
    engine::AudioSource& Main() const;
    engine::AudioSource& Acceleration() const;

    engine::Ref<engine::AudioSource> _main;
    float _minMainVolume = 0;
    engine::Ref<engine::AudioSource> _acceleration;
    engine::AnimationCurve _accelCurve;
    engine::AnimationCurve _deccelCurve;
    float _maxAccelTime = 0;
    float _minAccelTime = 0;
    float _accelMultiplayer = 0.75f;
    engine::Tween _accelTweener;
    float _lastAccel = 0;
    float _accelTime = 0;
    bool _deccel = false;
};

}  // namespace MainGame::Audio
