#include "game/presentation/audio/SoundsPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/async/Wait.h"
#include "engine/math/Math.h"
#include "game/core/AsyncExtensions.h"

namespace MainGame::Audio {

using Extensions::Async::AsyncExtensions;

namespace {

// A clip's length as the whole milliseconds a wait counts, truncated; kept inside int's range.
int ClipMilliseconds(const SoundsPlayer::Clip& clip) {
    if (!clip) return 0;
    const double ms = std::trunc(static_cast<double>(clip->length()) * 1000.0);
    return static_cast<int>(std::min(ms, static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace

SoundsPlayer::SoundsPlayer(engine::Ref<engine::AudioSource> music,
                           engine::Ref<engine::AudioSource> shotSource)
    : _music(std::move(music)),
      _shotSource(std::move(shotSource)),
      _token(std::make_unique<engine::CancellationTokenSource>()) {
    if (_music) _music->SetIgnoreListenerPause(true);
    if (_shotSource) _shotSource->SetIgnoreListenerPause(true);
}

// The fade is cancelled first, so a Fade that the kill resumes ends without touching the player.
SoundsPlayer::~SoundsPlayer() {
    AsyncExtensions::CancelAndDispose(_token);
    if (_smooth) _smooth->Kill();
}

float SoundsPlayer::Volume() const {
    return _music ? _music->volume() : 0.0f;
}

bool SoundsPlayer::IsPlaying() const {
    return _music && _music->isPlaying();
}

SoundsPlayer::Clip SoundsPlayer::CurrentClip() const {
    return _music ? _music->clip() : nullptr;
}

void SoundsPlayer::PlayMusic(const Clip& clip, bool loop) {
    if (!_music) return;
    _music->SetClip(clip);
    _music->SetLoop(loop);
    _music->Play();
}

void SoundsPlayer::PlayScheduled(const Clip& clip, double time, bool loop) {
    if (!_music) return;
    _music->SetClip(clip);
    _music->SetLoop(loop);
    _music->PlayScheduled(time);
}

void SoundsPlayer::PlayShot(const Clip& clip) {
    if (_shotSource) _shotSource->PlayOneShot(clip);
}

engine::Task<> SoundsPlayer::PlayShotAwaitable(Clip clip) {
    PlayShot(clip);
    co_await engine::DelayMs(ClipMilliseconds(clip));
}

engine::Task<> SoundsPlayer::SmoothMusic(float targetVolume, float duration) {
    if (!_music) co_return;
    if (_smooth) {
        if (_smooth->IsActive()) {
            // Killing resumes the older call at once, and a fade it belongs to may start its next tween
            // right then; that one goes too, so this call's tween is the only one left.
            while (_smooth->IsActive()) _smooth->Kill();
        } else if (engine::Mathf::Approximately(Volume(), targetVolume)) {
            co_return;
        }
    }
    // The source is the tween's target: a source destroyed mid-tween kills it untouched.
    _smooth = engine::Tween::To([this] { return Volume(); }, [this](float volume) { SetMusicVolume(volume); },
                                targetVolume, duration)
                  .SetUpdate(true)
                  .SetTarget(_music.Get());
    auto killed = _smooth->AwaitKill();
    co_await killed;
}

engine::Task<> SoundsPlayer::Fade(Clip clip, float fadeDuration, bool loop) {
    _token = AsyncExtensions::Refresh(_token);
    const engine::CancellationToken token = _token->Token();
    auto fadeOut = SmoothMusic(0, fadeDuration * 0.5f);
    co_await fadeOut;
    if (token.IsCancellationRequested()) co_return;
    PlayMusic(clip, loop);
    auto fadeIn = SmoothMusic(1, fadeDuration * 0.5f);
    co_await fadeIn;
}

void SoundsPlayer::PlayWithFade(const Clip& clip, float fadeDuration, bool loop) {
    Fade(clip, fadeDuration, loop).Forget();
}

void SoundsPlayer::SetMusicVolume(float volume) {
    if (_music) _music->SetVolume(volume);
}

void SoundsPlayer::SetPause(bool pause) {
    if (pause == _pause) return;
    _pause = pause;
    if (!_music) return;
    _music->SetIgnoreListenerPause(!pause);
    if (pause) {
        _music->Pause();
    } else {
        _music->UnPause();
    }
}

void SoundsPlayer::ToDefault() {
    AsyncExtensions::TryCancel(_token);
    if (_smooth) _smooth->Kill();
    if (_music) _music->Stop();
}

void SoundsPlayer::Dispose() {
    AsyncExtensions::CancelAndDispose(_token);
}

}  // namespace MainGame::Audio
