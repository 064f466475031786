#pragma once
// The general clip player behind ISoundPlayer: one audio source, an optional cool-down after each clip and
// an optional rule that a new sound waits for the current one.
//
// A clip counts as playing for min(its length, maxLength) seconds of game time; a looped clip counts as
// playing until Stop or a later clip. A cool-down (_delayBetweenClips > 0) refuses non-interrupting sounds
// for _delayBetweenClips + that time. A delayed sound asks again when its delay is over, so it may then be
// refused. Stop ends the delay, the cool-down and the playing clip, looped ones included.
//
// Content ("type": "SoundBehaviour"): "_audioSource" (an AudioSource, required), "_delayBetweenClips"
// (seconds), "_waitCurrentSound", "_ignoreListenerPause".

#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/audio/ISoundPlayer.h"

namespace MainGame::Audio {

class SoundBehaviour : public engine::Behaviour, public ISoundPlayer {
public:
    static void Describe(engine::Fields<SoundBehaviour>& f) {
        f.Ref("_audioSource", &SoundBehaviour::_audioSource)
            .Field("_delayBetweenClips", &SoundBehaviour::_delayBetweenClips)
            .Field("_waitCurrentSound", &SoundBehaviour::_waitCurrentSound)
            .Field("_ignoreListenerPause", &SoundBehaviour::_ignoreListenerPause);
    }

    SoundBehaviour() = default;
    // A copy has the settings, none of the running state.
    SoundBehaviour(const SoundBehaviour& other);
    SoundBehaviour& operator=(const SoundBehaviour&) = delete;
    HUSH_CLONABLE(SoundBehaviour)
    void OnCloned(const engine::CloneMap& map) override;

    [[nodiscard]] bool CanPlay() const override;
    void PlayShot(const Clip& clip) override;
    void PlaySound(const Clip& clip, float delay = 0, bool loop = false, bool interrupt = false,
                   float maxLength = std::numeric_limits<float>::max()) override;
    void Stop() override;

protected:
    // Keeps the source's clip as the default one; sets the source's listener pause rule.
    void Awake() override;
    void OnDestroy() override;
    // Runs last in OnDestroy, for derived speakers.
    virtual void OnDestroyBehaviour() {}

    engine::Ref<engine::AudioSource> _audioSource;
    float _delayBetweenClips = 0;
    bool _waitCurrentSound = false;
    bool _ignoreListenerPause = false;

private:
    void PlayNow(const Clip& clip, bool loop, float maxLength);
    void StartClip(const Clip& clip, bool loop, float maxLength);
    engine::Task<> DelayedPlay(Clip clip, int milliseconds, bool loop, bool interrupt, float maxLength,
                               engine::CancellationToken token);
    engine::Task<> CoolDown(float maxLength, engine::CancellationToken token);
    engine::Task<> WaitClip(int milliseconds, engine::CancellationToken token);
    engine::AudioSource& Source() const;

    std::unique_ptr<engine::CancellationTokenSource> _delayToken =
        std::make_unique<engine::CancellationTokenSource>();
    std::unique_ptr<engine::CancellationTokenSource> _playingToken =
        std::make_unique<engine::CancellationTokenSource>();
    Clip _defaultClip;
    bool _waitDelay = false;
    bool _isPlaying = false;
};

}  // namespace MainGame::Audio
