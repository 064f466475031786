#pragma once
// The game's music player: one music source it plays, fades and pauses, and the interface's one-shot
// source, which both of the project's players share (so a one-shot sounds the same whichever plays it).
// Both sources ignore the listener-wide pause from construction on, so music and interface sounds go on
// while the game is paused, until SetPause pauses this player's music.
//
// Overlapping calls: the newest wins. A newer Fade (or ToDefault) cancels an older one before it switches
// clips; a newer SmoothMusic (or ToDefault) kills the older volume tween, and the older call then
// completes. Main thread only.
//
// Either source may be absent (a run without the project's audio objects): then nothing plays, volume
// reads as 0 and SmoothMusic completes at once.

#include <memory>
#include <optional>

#include "engine/animation/Tween.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioSource.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"

namespace MainGame::Audio {

class SoundsPlayer final : public engine::IDisposable {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    SoundsPlayer(engine::Ref<engine::AudioSource> music, engine::Ref<engine::AudioSource> shotSource);
    // Kills the volume tween, which would outlive the player otherwise.
    ~SoundsPlayer() override;
    SoundsPlayer(const SoundsPlayer&) = delete;
    SoundsPlayer& operator=(const SoundsPlayer&) = delete;

    // This player's music is paused by SetPause(true).
    [[nodiscard]] bool Pause() const { return _pause; }
    // The music source's volume, 0..1.
    [[nodiscard]] float Volume() const;
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] Clip CurrentClip() const;

    // Sets the clip and loop flag and starts the music from the beginning.
    void PlayMusic(const Clip& clip, bool loop = true);
    // The same, starting at `time` on the audio clock (engine::AudioSettings::dspTime).
    void PlayScheduled(const Clip& clip, double time, bool loop);
    // Plays the clip once on the one-shot source, over whatever it plays.
    void PlayShot(const Clip& clip);
    // PlayShot, then completes after the clip's length (whole milliseconds) of game time, which stands still
    // while the game is paused.
    [[nodiscard]] engine::Task<> PlayShotAwaitable(Clip clip);
    // Tweens the music volume to `targetVolume` over `duration` real seconds and completes when that tween
    // is killed: when it ends, or when a later SmoothMusic or ToDefault kills it. After a finished tween a
    // call whose target the volume already has completes at once; the first call always tweens.
    [[nodiscard]] engine::Task<> SmoothMusic(float targetVolume, float duration);
    // Fades the music out over half of `fadeDuration`, switches to `clip` and fades in to volume 1 over the
    // other half. A newer Fade or ToDefault during the fade-out ends this one before the switch.
    [[nodiscard]] engine::Task<> Fade(Clip clip, float fadeDuration, bool loop);
    // Fade, not waited for.
    void PlayWithFade(const Clip& clip, float fadeDuration, bool loop);
    void SetMusicVolume(float volume);
    // Pausing makes the music obey the listener pause again and pauses it where it is; resuming makes it
    // ignore the listener pause and resumes it. The same value twice does nothing; one-shots never pause.
    void SetPause(bool pause);
    // Cancels a running fade, kills the volume tween and stops the music.
    void ToDefault();
    // Ends a running fade.
    void Dispose() override;

private:
    engine::Ref<engine::AudioSource> _music;
    engine::Ref<engine::AudioSource> _shotSource;
    std::optional<engine::Tween> _smooth;  // the last SmoothMusic's tween, once there was one
    std::unique_ptr<engine::CancellationTokenSource> _token;
    bool _pause = false;
};

}  // namespace MainGame::Audio
