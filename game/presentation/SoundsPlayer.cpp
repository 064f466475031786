/*
 * Switches music on one source by fading the old clip out and the new one in, and plays one-shots
 * on another. PlayWithFade cancels the fade under way before starting its own, so _fade belongs to
 * the latest call.
 */
#include "game/presentation/SoundsPlayer.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/core/Time.h"
#include "game/core/AsyncExtensions.h"

namespace MainGame::Audio {

SoundsPlayer::SoundsPlayer(engine::Ref<engine::AudioSource> music, engine::Ref<engine::AudioSource> oneShots)
    : _music(std::move(music)), _oneShots(std::move(oneShots)) {
    // The source's volume at construction is the full level that later fades start from and return
    // to.
    if (_music) _volume = _music->volume();
}

SoundsPlayer::~SoundsPlayer() {
    Dispose();
}

void SoundsPlayer::Dispose() {
    if (_fade) {
        _fade->Cancel();
        _fade.reset();
    }
}

void SoundsPlayer::PlayWithFade(const Clip& clip, float fadeDuration, bool loop) {
    if (!_music) return;
    Dispose();
    _fade = std::make_unique<engine::CancellationTokenSource>();
    Fade(clip, fadeDuration, loop, _fade->Token()).Forget();
}

void SoundsPlayer::PlayOneShot(const Clip& clip) {
    if (_oneShots) _oneShots->PlayOneShot(clip);
}

// The clip is taken by value because the coroutine runs on after PlayWithFade has returned.
engine::Task<void> SoundsPlayer::Fade(Clip clip, float duration, bool loop, engine::CancellationToken token) {
    // A duration of 2 gives one second out and one in. Zero or less skips the ramp loops and sets
    // the volumes directly.
    const float half = std::max(0.0f, duration) / 2;
    auto ramp = [&](float from, float to) -> engine::Task<void> {
        float elapsed = 0;
        while (elapsed < half) {
            if (_music) _music->SetVolume(from + (to - from) * (elapsed / half));
            co_await engine::NextFrame(token);
            elapsed += engine::Time::unscaledDeltaTime();
        }
        if (_music) _music->SetVolume(to);
    };
    if (_music && _music->isPlaying()) {
        auto out = ramp(_volume, 0);
        co_await out;
    }
    // The source may have been destroyed during the fade-out.
    if (!_music) co_return;
    _music->SetClip(clip);
    _music->SetLoop(loop);
    // Silenced before Play, so the new clip does not start at full volume.
    _music->SetVolume(0);
    _music->Play();
    auto in = ramp(0, _volume);
    co_await in;
}

}  // namespace MainGame::Audio
