/*
 * Ties two looping audio sources to a cart's movement. Start launches SoundLoop, which waits until
 * the cart moves and then runs one PlayLoop for each source. Both loops poll Moving every frame
 * and end by themselves when it turns false, which sends SoundLoop back to waiting. The token from
 * `_cts` is shared by all these waits.
 */
#include "game/environment/cargo/CargoSound.h"

#include <utility>

#include "engine/async/Wait.h"
#include "engine/async/WhenAll.h"
#include "game/core/AsyncExtensions.h"

namespace MainGame::Interaction {

using Extensions::Async::AsyncExtensions;

CargoSound::CargoSound(const CargoSound& other)
    : engine::Behaviour(other),
      _moveLoopedNoise(other._moveLoopedNoise),
      _moveLoopedWheels(other._moveLoopedWheels),
      _noiseSource(other._noiseSource),
      _wheelAudioSource(other._wheelAudioSource),
      _cargoMovement(other._cargoMovement),
      _speedMax(other._speedMax),
      _minPitch(other._minPitch),
      _maxPitch(other._maxPitch) {}

CargoSound::~CargoSound() {
    AsyncExtensions::CancelAndDispose(_cts);
}

void CargoSound::OnCloned(const engine::CloneMap& map) {
    map.Remap(_noiseSource);
    map.Remap(_wheelAudioSource);
    map.Remap(_cargoMovement);
}

void CargoSound::Start() {
    _cts = AsyncExtensions::Refresh(_cts);
    SoundLoop(_cts->Token()).Forget();
}

void CargoSound::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_cts);
}

// A missing movement counts as standing still, so running loops stop their sources and SoundLoop
// goes on waiting.
bool CargoSound::Moving() const {
    const CargoMovement* movement = _cargoMovement.Get();
    return movement && movement->IsMove();
}

float CargoSound::SpeedRatio() const {
    const CargoMovement* movement = _cargoMovement.Get();
    if (!movement || _speedMax <= 0) return 0;
    return movement->CurrentSpeed() / _speedMax;
}

engine::Task<> CargoSound::SoundLoop(engine::CancellationToken token) {
    // The loop has no exit of its own and relies on its waits to end it once the token is
    // cancelled.
    while (true) {
        co_await engine::WaitUntil([this] { return Moving(); }, token);
        co_await engine::WhenAll(PlayLoop(_moveLoopedWheels, _wheelAudioSource, token),
                                 PlayLoop(_moveLoopedNoise, _noiseSource, token));
    }
}

// The clip and source are taken by value, so they stay valid in the coroutine across frames.
engine::Task<> CargoSound::PlayLoop(engine::AudioSource::Clip clip, engine::Ref<engine::AudioSource> source,
                                    engine::CancellationToken token) {
    if (engine::AudioSource* present = source.Get()) {
        present->SetClip(std::move(clip));
        present->Play();
    }
    while (true) {
        // Looked up again each frame, because the source may disappear between two waits.
        engine::AudioSource* present = source.Get();
        if (!Moving()) {
            if (present) present->Stop();
            co_return;
        }
        if (present) {
            // With `_speedMax` 2 and pitches 0.8 to 1.2, a speed of 1 gives ratio 0.5, volume 0.5
            // and pitch 1.0.
            const float ratio = SpeedRatio();
            present->SetVolume(ratio);
            present->SetPitch(_minPitch + (_maxPitch - _minPitch) * ratio);
        }
        co_await engine::NextFrame(token);
    }
}

}  // namespace MainGame::Interaction
