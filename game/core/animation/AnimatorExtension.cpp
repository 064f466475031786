/*
 * Starts a named animator state and waits until it is over. OnPlay records the name and waits on
 * StateEnded, which reads the animator's current state at each check. OnSkip, OnStop and Destroy
 * cancel the source behind the wait, and OnPlay turns that cancellation into a normal end.
 */
#include "game/core/animation/AnimatorExtension.h"

#include <functional>

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/async/Wait.h"

namespace MainGame::Animations {

using Extensions::Async::AsyncExtensions;

AnimatorExtension::AnimatorExtension(engine::Ref<engine::Animator> animator, int layer)
    : _animator(std::move(animator)),
      _layer(layer),
      _token(std::make_unique<engine::CancellationTokenSource>()) {}

// The copy gets its own source, so cancelling one animation does not end the other's play.
AnimatorExtension::AnimatorExtension(const AnimatorExtension& other)
    : BaseAnimation(other),
      _animator(other._animator),
      _layer(other._layer),
      _animatorStateName(other._animatorStateName),
      _token(std::make_unique<engine::CancellationTokenSource>()) {}

engine::Task<> AnimatorExtension::OnPlay() {
    engine::Animator* animator = _animator.Get();
    const std::string state = _animatorStateName;
    if (!animator || !animator->HasState(_layer, engine::AnimatorHash(state))) co_return;
    _token = AsyncExtensions::Refresh(_token);
    const auto token = _token->Token();
    animator->Play(state, _layer, 0.0f);
    // Kept apart from _animatorStateName, so that SetAnimatorStateName during a play affects the
    // next play and not this wait.
    _playingState = state;
    // A named predicate: a capturing temporary inside the co_await does not survive the suspension here.
    const std::function<bool()> ended = [this] { return StateEnded(_playingState); };
    try {
        co_await engine::WaitUntil(ended, token);
    } catch (const engine::OperationCanceledException&) {
        // Skipped or stopped: the play ends normally.
    }
}

bool AnimatorExtension::StateEnded(const std::string& state) const {
    const engine::Animator* animator = _animator.Get();
    if (!animator) return true;
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(_layer);
    // Tested before the time, since the loop flag and progress of another state say nothing about
    // this one.
    if (!info.IsName(state)) return true;
    // At normalizedTime 0.5 a state that does not loop is still running, at 1 it has ended. A
    // looping state ends by being left or cancelled.
    return !info.loop && info.normalizedTime >= 1;
}

void AnimatorExtension::OnSkip() {
    AsyncExtensions::TryCancel(_token);
}

void AnimatorExtension::OnStop() {
    AsyncExtensions::TryCancel(_token);
}

void AnimatorExtension::Destroy() {
    AsyncExtensions::CancelAndDispose(_token);
}

}  // namespace MainGame::Animations
