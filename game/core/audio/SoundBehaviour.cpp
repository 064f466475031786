#include "game/core/audio/SoundBehaviour.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/async/Wait.h"
#include "engine/scene/Instantiate.h"
#include "game/core/AsyncExtensions.h"

namespace MainGame::Audio {

using Extensions::Async::AsyncExtensions;

namespace {

// Seconds as the whole milliseconds the waits count, truncated; kept inside int's range.
int SoundWaitMilliseconds(float seconds) {
    if (std::isnan(seconds)) return 0;
    const double ms = std::trunc(static_cast<double>(seconds) * 1000.0);
    return static_cast<int>(std::clamp(ms, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

float ClipSeconds(const ISoundPlayer::Clip& clip, float maxLength) {
    return std::min(clip ? clip->length() : 0.0f, maxLength);
}

}  // namespace

SoundBehaviour::SoundBehaviour(const SoundBehaviour& other)
    : engine::Behaviour(other),
      _audioSource(other._audioSource),
      _delayBetweenClips(other._delayBetweenClips),
      _waitCurrentSound(other._waitCurrentSound),
      _ignoreListenerPause(other._ignoreListenerPause) {}

void SoundBehaviour::OnCloned(const engine::CloneMap& map) {
    map.Remap(_audioSource);
}

engine::AudioSource& SoundBehaviour::Source() const {
    return engine::Required(_audioSource, "SoundBehaviour", "_audioSource");
}

void SoundBehaviour::Awake() {
    engine::AudioSource& source = Source();
    _defaultClip = source.clip();
    source.SetIgnoreListenerPause(_ignoreListenerPause);
}

void SoundBehaviour::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_delayToken);
    AsyncExtensions::CancelAndDispose(_playingToken);
    OnDestroyBehaviour();
}

bool SoundBehaviour::CanPlay() const {
    return !_waitDelay && (!_waitCurrentSound || !_isPlaying);
}

void SoundBehaviour::PlayShot(const Clip& clip) {
    Source().PlayOneShot(clip);
}

void SoundBehaviour::PlaySound(const Clip& clip, float delay, bool loop, bool interrupt, float maxLength) {
    if (!interrupt && !CanPlay()) return;
    // Ends a pending delayed play, a running cool-down and the wait for the current clip.
    _delayToken = AsyncExtensions::Refresh(_delayToken);
    _playingToken = AsyncExtensions::Refresh(_playingToken);
    if (delay == 0) {
        PlayNow(clip, loop, maxLength);
        return;
    }
    _waitDelay = false;
    DelayedPlay(clip, SoundWaitMilliseconds(delay), loop, interrupt, maxLength, _delayToken->Token())
        .Forget();
}

engine::Task<> SoundBehaviour::DelayedPlay(Clip clip, int milliseconds, bool loop, bool interrupt,
                                           float maxLength, engine::CancellationToken token) {
    co_await engine::DelayMs(milliseconds, token);
    // Asks again: what plays now may refuse it.
    PlaySound(clip, 0, loop, interrupt, maxLength);
}

// No clip: the one the source held when this was created.
void SoundBehaviour::PlayNow(const Clip& clip, bool loop, float maxLength) {
    StartClip(clip ? clip : _defaultClip, loop, maxLength);
    if (_delayBetweenClips > 0) CoolDown(maxLength, _delayToken->Token()).Forget();
}

void SoundBehaviour::StartClip(const Clip& clip, bool loop, float maxLength) {
    engine::AudioSource& source = Source();
    source.SetClip(clip);
    source.SetLoop(loop);
    source.Play();
    if (!clip) return;  // nothing plays, so nothing counts as playing
    if (loop) {
        _isPlaying = true;
        return;
    }
    WaitClip(SoundWaitMilliseconds(ClipSeconds(clip, maxLength)), _playingToken->Token()).Forget();
}

engine::Task<> SoundBehaviour::WaitClip(int milliseconds, engine::CancellationToken token) {
    _isPlaying = true;
    try {
        co_await engine::DelayMs(milliseconds, token);
    } catch (const engine::OperationCanceledException&) {
    }
    _isPlaying = false;
}

engine::Task<> SoundBehaviour::CoolDown(float maxLength, engine::CancellationToken token) {
    const Clip clip = Source().clip();
    if (token.IsCancellationRequested() || !clip) co_return;
    _waitDelay = true;
    co_await engine::DelayMs(SoundWaitMilliseconds(_delayBetweenClips + ClipSeconds(clip, maxLength)), token);
    _waitDelay = false;
}

// Unlike a plain stop of the source, this also ends a looped clip's turn: a speaker that waits for the
// current sound would refuse every non-interrupting sound after it otherwise.
void SoundBehaviour::Stop() {
    AsyncExtensions::TryCancel(_delayToken);
    AsyncExtensions::TryCancel(_playingToken);
    _waitDelay = false;
    _isPlaying = false;
    Source().Stop();
}

}  // namespace MainGame::Audio
