/*
 * Runs the inner animation to its end, then leaves the task waiting on a cancellation token.
 * OnSkip and OnStop forward to the inner animation and refresh the shared token source, which
 * releases the wait.
 */
#include "game/core/animation/WaitCancelAnimation.h"

#include <utility>

#include "engine/async/Wait.h"

namespace MainGame::Animations {

using Extensions::Async::AsyncExtensions;

WaitCancelAnimation::WaitCancelAnimation(engine::Ref<BaseAnimation> animationPlayer)
    : _animationPlayer(std::move(animationPlayer)),
      _token(std::make_unique<engine::CancellationTokenSource>()) {}

// The copy makes its own token source, so ending the hold of one leaves the other's alone.
WaitCancelAnimation::WaitCancelAnimation(const WaitCancelAnimation& other)
    : BaseAnimation(other),
      _animationPlayer(other._animationPlayer),
      _token(std::make_unique<engine::CancellationTokenSource>()) {}

engine::Task<> WaitCancelAnimation::OnPlay() {
    // The source is not renewed: a skip or stop during the inner play ends the hold at once.
    const auto token = _token->Token();
    // Without an inner animation the hold starts at once.
    if (auto* inner = _animationPlayer.Get()) {
        auto run = inner->Play();
        co_await run;
    }
    co_await engine::WaitUntilCanceled(token);
}

void WaitCancelAnimation::OnSkip() {
    if (auto* inner = _animationPlayer.Get()) inner->Skip();
    _token = AsyncExtensions::Refresh(_token);
}

void WaitCancelAnimation::OnStop() {
    if (auto* inner = _animationPlayer.Get()) inner->Stop();
    _token = AsyncExtensions::Refresh(_token);
}

void WaitCancelAnimation::Destroy() {
    AsyncExtensions::CancelAndDispose(_token);
}

}  // namespace MainGame::Animations
