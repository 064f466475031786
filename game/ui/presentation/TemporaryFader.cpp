/*
 * Takes a canvas group through a fade, a hold and a fade back as one coroutine. TemporaryFade
 * replaces the token and starts Run, which awaits Fade, Delay and Fade again on that token. The
 * tween in progress is kept in _tween, so that a new fade or OnDestroy can kill it. Cancellation
 * surfaces in two ways: Fade swallows it and returns, while Delay lets it through to Run.
 */
#include "game/ui/presentation/TemporaryFader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/async/Wait.h"
#include "engine/scene/Instantiate.h"
#include "game/core/AsyncExtensions.h"

namespace MainGame::Animations {

using Extensions::Async::AsyncExtensions;

namespace {

// Seconds as the whole milliseconds waits count, truncated.
int WaitMilliseconds(float seconds) {
    // The negated comparison makes NaN give 0 as well.
    if (!(seconds > 0)) return 0;
    const double ms = std::trunc(static_cast<double>(seconds) * 1000.0);
    // Capped before the cast, since a double beyond the int range has no defined conversion:
    // 3,000,000 seconds would be 3,000,000,000 ms and become 2,147,483,647.
    return static_cast<int>(std::min(ms, static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace

TemporaryFader::TemporaryFader(const TemporaryFader& other)
    : engine::Behaviour(other),
      _canvas(other._canvas),
      _targetAlpha(other._targetAlpha),
      _returnedAlpha(other._returnedAlpha),
      _fadeDuration(other._fadeDuration),
      _targetAlphaTime(other._targetAlphaTime),
      _ignoreTimeScale(other._ignoreTimeScale),
      _withAnimator(other._withAnimator),
      _animator(other._animator),
      _useSettingTransparency(other._useSettingTransparency),
      _transparencyGetter(other._transparencyGetter) {}

void TemporaryFader::OnCloned(const engine::CloneMap& map) {
    map.Remap(_canvas);
    map.Remap(_animator);
    map.Remap(_transparencyGetter);
}

void TemporaryFader::UseAnimator(engine::Animator& animator) {
    _withAnimator = true;
    _animator = animator;
}

void TemporaryFader::UseSettingTransparency(UI::SettingsTransparencyGetter& getter) {
    _useSettingTransparency = true;
    _transparencyGetter = getter;
}

engine::CanvasGroup& TemporaryFader::Canvas() const {
    return engine::Required(_canvas, "TemporaryFader", "_canvas");
}

float TemporaryFader::CurrentAlpha() const {
    return Canvas().alpha();
}

void TemporaryFader::SetAnimatorEnabled(bool enabled) {
    engine::Required(_animator, "TemporaryFader", "_animator").SetEnabled(enabled);
}

void TemporaryFader::TemporaryFade() {
    if (_isDisposed) return;
    // Cancelling ends the previous run inside this call, so it cannot touch the group after the new one
    // starts.
    _token = AsyncExtensions::Refresh(std::move(_token));
    Run(_token->Token()).Forget();
}

engine::Task<> TemporaryFader::Run(engine::CancellationToken token) {
    if (_withAnimator) SetAnimatorEnabled(true);
    float target = _targetAlpha;
    float returned = _returnedAlpha;
    if (_useSettingTransparency) {
        // Read once per run, so a change of the setting counts from the next run. With an opacity
        // of 0.6 a target of 1 becomes 0.6; the floor at 0 keeps the clamp range valid.
        const float opacity = std::max(
            0.0f, engine::Required(_transparencyGetter, "TemporaryFader", "_transparencyGetter").Opacity());
        target = std::clamp(target, 0.0f, opacity);
        returned = std::clamp(returned, 0.0f, opacity);
    }
    try {
        co_await Fade(target, token);
        co_await Delay(token);
        co_await Fade(returned, token);
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    // Fade returns normally when cancelled, so a cancellation during the last fade is noticed only
    // by this check.
    if (token.IsCancellationRequested()) co_return;
    if (_withAnimator) SetAnimatorEnabled(false);
    // After a Dispose during the hold the second Fade does nothing, and this line alone brings the
    // group to the returned alpha.
    Canvas().SetAlpha(returned);
}

engine::Task<> TemporaryFader::Fade(float targetAlpha, engine::CancellationToken token) {
    if (_isDisposed) co_return;
    engine::CanvasGroup& canvas = Canvas();
    if (_fadeDuration <= 0) {
        canvas.SetAlpha(targetAlpha);
        co_return;
    }
    _tween.Kill();
    // The lambdas capture this copy instead of the component, so the tween does not reach through
    // the fader's own members.
    engine::Ref<engine::CanvasGroup> group = _canvas;
    _tween = engine::Tween::To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); },
                               targetAlpha, _fadeDuration)
                 .SetUpdate(_ignoreTimeScale)
                 .SetTarget(canvas);
    // Waits on a copy: after a cancellation the fader may be going.
    engine::Tween fade = _tween;
    try {
        co_await fade.AwaitKill(token);
    } catch (const engine::OperationCanceledException&) {
        // Cancelling ends only the wait; the tween must be killed too, or it would go on writing
        // the alpha.
        fade.Kill();
    }
}

engine::Task<> TemporaryFader::Delay(engine::CancellationToken token) {
    co_await engine::DelayMs(
        WaitMilliseconds(_targetAlphaTime), token,
        _ignoreTimeScale ? engine::DelayType::UnscaledDeltaTime : engine::DelayType::DeltaTime);
}

void TemporaryFader::OnDestroy() {
    _tween.Kill();
    AsyncExtensions::CancelAndDispose(_token);
}

}  // namespace MainGame::Animations
