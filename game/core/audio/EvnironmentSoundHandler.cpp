/*
 * Drives an endless ambient loop as one coroutine per enable: wait, move the object, play, hold,
 * stop, pause. OnEnable starts Run with a token from _run, and OnDisable or OnDestroy cancels that
 * token. Run has no exit of its own, so each wait inside it must take the token.
 */
#include "game/core/audio/EvnironmentSoundHandler.h"

#include "engine/async/Wait.h"
#include "engine/core/Random.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/ExtensionUtilities.h"

namespace MainGame::Audio {

using Extensions::ExtensionUtilities;
using Extensions::Async::AsyncExtensions;

EvnironmentSoundHandler::EvnironmentSoundHandler(const EvnironmentSoundHandler& other)
    : engine::Behaviour(other),
      _audioSource(other._audioSource),
      _waitForClipEnd(other._waitForClipEnd),
      _minDuration(other._minDuration),
      _maxDuration(other._maxDuration),
      _minPauseTime(other._minPauseTime),
      _maxPauseTime(other._maxPauseTime),
      _minPitch(other._minPitch),
      _maxPitch(other._maxPitch),
      _startDelayMin(other._startDelayMin),
      _startDelayMax(other._startDelayMax),
      _positionSpread(other._positionSpread),
      _audioClips(other._audioClips),
      _playSound(other._playSound),
      _stopSound(other._stopSound) {}

void EvnironmentSoundHandler::OnCloned(const engine::CloneMap& map) {
    map.Remap(_audioSource);
    // The copy constructor only took the action lists over; this step gives the clone its own
    // actions.
    engine::CloneValues(_playSound, map);
    engine::CloneValues(_stopSound, map);
}

engine::AudioSource& EvnironmentSoundHandler::Source() const {
    return engine::Required(_audioSource, "EvnironmentSoundHandler", "_audioSource");
}

void EvnironmentSoundHandler::Awake() {
    // Read once, before Run starts moving the object; read later, it would be the last random
    // spot.
    _startPosition = transform().localPosition();
}

void EvnironmentSoundHandler::OnEnable() {
    // A new source for each enable, since the token cancelled by the last disable would end the
    // new run at its first wait.
    _run = AsyncExtensions::Refresh(_run);
    Run(_run->Token()).Forget();
}

void EvnironmentSoundHandler::OnDisable() {
    AsyncExtensions::TryCancel(_run);
}

void EvnironmentSoundHandler::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_run);
}

engine::Task<> EvnironmentSoundHandler::Run(engine::CancellationToken token) {
    co_await engine::Delay(engine::Random::Range(_startDelayMin, _startDelayMax), token);
    while (true) {
        const float pitch = engine::Random::Range(_minPitch, _maxPitch);
        // Length at normal pitch: a draw of 6 seconds at pitch 1.5 is held for 6 / 1.5 = 4
        // seconds.
        const float duration = engine::Random::Range(_minDuration, _maxDuration);
        // One draw per axis, x first.
        const float x = engine::Random::Range(-_positionSpread.x, _positionSpread.x);
        const float y = engine::Random::Range(-_positionSpread.y, _positionSpread.y);
        const float z = engine::Random::Range(-_positionSpread.z, _positionSpread.z);
        // Offsets start from the remembered position, so they do not add up over the turns.
        transform().SetLocalPosition(_startPosition + engine::Vector3(x, y, z));
        engine::AudioSource& source = Source();
        source.SetPitch(pitch);
        Clip clip;
        ExtensionUtilities::TryGetRandom(_audioClips, clip);
        source.SetClip(clip);
        source.Play();
        ExtensionUtilities::Invoke(_playSound);
        // The clip runs faster at a higher pitch, so its turn is shorter.
        co_await engine::Delay(duration / pitch, token);
        while (_waitForClipEnd && Source().isPlaying()) co_await engine::Delay(0.01, token);

        const float pause = engine::Random::Range(_minPauseTime, _maxPauseTime);
        // The source is looked up again after the waits instead of keeping the earlier reference
        // across them.
        Source().Stop();
        ExtensionUtilities::Invoke(_stopSound);
        co_await engine::Delay(pause, token);
    }
}

}  // namespace MainGame::Audio
