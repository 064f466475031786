#pragma once
// Ambient sound: random clips at a random pitch from a random spot around the object's start, for a
// random time, then a random pause, over and over while the object is enabled. Each run starts after a
// random start delay; disabling the object ends it. All times are seconds of game time, every range
// inclusive at both ends.
//
// Content ("type": "EvnironmentSoundHandler"): "_audioSource" (required), "_waitForClipEnd",
// "_minDuration", "_maxDuration", "_minPauseTime", "_maxPauseTime", "_minPitch", "_maxPitch",
// "_startDelayMin", "_startDelayMax", "_positionSpread" ([x, y, z], metres each way), "_audioClips"
// (clip assets), "_playSound" and "_stopSound" (scene event actions run as a sound starts and as it stops).

#include <memory>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/events/IEvent.h"

namespace MainGame::Audio {

class EvnironmentSoundHandler final : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static void Describe(engine::Fields<EvnironmentSoundHandler>& f) {
        f.Ref("_audioSource", &EvnironmentSoundHandler::_audioSource)
            .Field("_waitForClipEnd", &EvnironmentSoundHandler::_waitForClipEnd)
            .Field("_minDuration", &EvnironmentSoundHandler::_minDuration)
            .Field("_maxDuration", &EvnironmentSoundHandler::_maxDuration)
            .Field("_minPauseTime", &EvnironmentSoundHandler::_minPauseTime)
            .Field("_maxPauseTime", &EvnironmentSoundHandler::_maxPauseTime)
            .Field("_minPitch", &EvnironmentSoundHandler::_minPitch)
            .Field("_maxPitch", &EvnironmentSoundHandler::_maxPitch)
            .Field("_startDelayMin", &EvnironmentSoundHandler::_startDelayMin)
            .Field("_startDelayMax", &EvnironmentSoundHandler::_startDelayMax)
            .Field("_positionSpread", &EvnironmentSoundHandler::_positionSpread)
            .Asset("_audioClips", &EvnironmentSoundHandler::_audioClips)
            .Field("_playSound", &EvnironmentSoundHandler::_playSound)
            .Field("_stopSound", &EvnironmentSoundHandler::_stopSound);
    }

    EvnironmentSoundHandler() = default;
    // A copy has the settings (its own copies of the actions), not the run.
    EvnironmentSoundHandler(const EvnironmentSoundHandler& other);
    EvnironmentSoundHandler& operator=(const EvnironmentSoundHandler&) = delete;
    HUSH_CLONABLE(EvnironmentSoundHandler)
    void OnCloned(const engine::CloneMap& map) override;

protected:
    // Remembers the local position the spread is measured from.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Task<> Run(engine::CancellationToken token);
    engine::AudioSource& Source() const;

    engine::Ref<engine::AudioSource> _audioSource;
    bool _waitForClipEnd = false;
    float _minDuration = 0, _maxDuration = 0;
    float _minPauseTime = 0, _maxPauseTime = 0;
    float _minPitch = 1, _maxPitch = 1;
    float _startDelayMin = 0, _startDelayMax = 0;
    engine::Vector3 _positionSpread{0, 0, 0};
    std::vector<Clip> _audioClips;
    Events::EventList _playSound;
    Events::EventList _stopSound;
    engine::Vector3 _startPosition{0, 0, 0};
    std::unique_ptr<engine::CancellationTokenSource> _run;
};

}  // namespace MainGame::Audio
