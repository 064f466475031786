#pragma once
// The cart's rolling sounds: while it moves, a wheels loop and a noise loop play, their volume following
// the measured speed up to `_speedMax` and their pitch from `_minPitch` to `_maxPitch` with it. A cart that
// stops silences both; the next move starts them again.
//
//   {"type": "CargoSound", "_moveLoopedNoise": "Audio/CartNoise", "_moveLoopedWheels": "Audio/CartWheels",
//    "_noiseSource": "Cart/Noise:AudioSource", "_wheelAudioSource": "Cart/Wheels:AudioSource",
//    "_cargoMovement": "Cart:CargoMovement", "_speedMax": 2, "_minPitch": 0.8, "_maxPitch": 1.2}
//
// A `_speedMax` not above 0 counts every speed as none: volume 0, the lowest pitch.

#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/environment/cargo/CargoMovement.h"

namespace MainGame::Interaction {

class CargoSound final : public engine::Behaviour {
public:
    HUSH_CLONABLE(CargoSound)
    static void Describe(engine::Fields<CargoSound>& f) {
        f.Asset("_moveLoopedNoise", &CargoSound::_moveLoopedNoise)
            .Asset("_moveLoopedWheels", &CargoSound::_moveLoopedWheels)
            .Ref("_noiseSource", &CargoSound::_noiseSource)
            .Ref("_wheelAudioSource", &CargoSound::_wheelAudioSource)
            .Ref("_cargoMovement", &CargoSound::_cargoMovement)
            .Field("_speedMax", &CargoSound::_speedMax)
            .Field("_minPitch", &CargoSound::_minPitch)
            .Field("_maxPitch", &CargoSound::_maxPitch);
    }

    CargoSound() = default;
    // Copies the editor data; the running loops stay with the original.
    CargoSound(const CargoSound& other);
    ~CargoSound() override;

    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> SoundLoop(engine::CancellationToken token);
    engine::Task<> PlayLoop(engine::AudioSource::Clip clip, engine::Ref<engine::AudioSource> source,
                            engine::CancellationToken token);
    [[nodiscard]] bool Moving() const;
    [[nodiscard]] float SpeedRatio() const;

    engine::AudioSource::Clip _moveLoopedNoise;
    engine::AudioSource::Clip _moveLoopedWheels;
    engine::Ref<engine::AudioSource> _noiseSource;
    engine::Ref<engine::AudioSource> _wheelAudioSource;
    engine::Ref<CargoMovement> _cargoMovement;
    float _speedMax = 1;
    float _minPitch = 1;
    float _maxPitch = 1;
    std::unique_ptr<engine::CancellationTokenSource> _cts;
};

}  // namespace MainGame::Interaction
