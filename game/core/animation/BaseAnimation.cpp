/*
 * Wraps the subclass hooks with the disposed check, the start and end events and the played flag.
 * The Play that takes a token runs the plain Play inside a registration that turns cancellation
 * into Stop.
 */
#include "game/core/animation/BaseAnimation.h"

#include <exception>
#include <utility>

namespace MainGame::Animations {

engine::Task<> BaseAnimation::Play() {
    if (_isDisposed) co_return;
    OnStart.Invoke();
    _played = true;
    // A play may end after the component is gone (a subclass that did not end it in Destroy).
    const auto life = Life();
    auto run = OnPlay();
    co_await run;
    if (!life->alive) co_return;
    _played = false;
    OnEnd.Invoke();
}

engine::Task<> BaseAnimation::Play(engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    const auto life = Life();
    // The callback holds the life record too, as the token may be cancelled after the component is
    // gone.
    auto registration = token.Register([this, life] {
        if (life->alive) Stop();
    });
    _played = true;
    std::exception_ptr error;
    try {
        auto run = Play();
        co_await run;
    } catch (...) {
        // Held back until the registration and the flag are cleared, then passed on to the caller.
        error = std::current_exception();
    }
    registration.Dispose();
    if (life->alive) _played = false;
    if (error) std::rethrow_exception(error);
}

void BaseAnimation::Skip() {
    if (!_isDisposed) OnSkip();
}

void BaseAnimation::Stop() {
    if (!_isDisposed) OnStop();
}

void BaseAnimation::Dispose() {
    OnDispose();
    _isDisposed = true;
}

void BaseAnimation::OnDispose() {
    // Dispose sets the flag after this call, so the first disposal skips and a repeated one does
    // nothing.
    if (!_isDisposed) OnSkip();
}

void BaseAnimation::OnEnable() {
    Subscribe();
}

void BaseAnimation::OnDisable() {
    Unsubscribe();
}

void BaseAnimation::OnDestroy() {
    _isDisposed = true;
    Destroy();
}

}  // namespace MainGame::Animations
