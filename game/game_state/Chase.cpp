/*
 * Turns the antagonist's state changes into chase events. Two flags hold the state: `_isChase` for
 * a running chase and `_delay` for the grace period within it. StateChanged picks the transition,
 * ExitChase runs the clock as a detached coroutine, and StopChase and an expired clock both finish
 * through EndChase.
 */
#include "game/game_state/Chase.h"

#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Time.h"
#include "game/core/AsyncExtensions.h"
#include "game/game_state/data/OtherGameSettings.h"

namespace MainGame {

using AntagonistBrain::States::EnemyState;
using Extensions::Async::AsyncExtensions;

Chase::Chase(std::shared_ptr<AntagonistBrain::States::IEnemyStateSource> stateMachine,
             std::shared_ptr<const Data::OtherGameSettings> settings)
    : _stateMachine(std::move(stateMachine)),
      _settings(std::move(settings)),
      _token(std::make_unique<engine::CancellationTokenSource>()) {
    if (_stateMachine) _subscription = _stateMachine->StateChangedEvent().Connect([this] { StateChanged(); });
}

Chase::~Chase() {
    Dispose();
}

void Chase::Dispose() {
    _subscription = engine::Subscription();
    AsyncExtensions::CancelAndDispose(_token);
}

void Chase::StartChase() {
    _isChase = true;
    OnChaseStarted.Invoke();
}

void Chase::StopChase() {
    // Cancelled first, so a waiting ExitChase does not end the chase a second time.
    AsyncExtensions::TryCancel(_token);
    EndChase();
}

void Chase::EndChase() {
    // Both flags drop before the events, so a listener of OnChaseEnding reads IsChase as false
    // here but as true when the grace period starts.
    _delay = false;
    _isChase = false;
    OnChaseEnding.Invoke();
    OnChaseEnded.Invoke();
}

float Chase::ChaseEndDuration() const {
    return _settings ? _settings->ChaseEndDuration() : Data::OtherGameSettings().ChaseEndDuration();
}

void Chase::StateChanged() {
    switch (_stateMachine->CurrentStateType()) {
        case EnemyState::Chase:
            // Tested before `_isChase`, since both flags are set during the grace period and only
            // this branch stops the clock.
            if (_delay) {
                _delay = false;
                AsyncExtensions::TryCancel(_token);
                OnChaseResume.Invoke();
            } else if (_isChase) {
                OnChaseResume.Invoke();
            } else {
                StartChase();
            }
            return;
        case EnemyState::Linking:
            return;
        default:
            // A further state change during the grace period neither restarts the clock nor
            // repeats OnChaseEnding.
            if (!_isChase || _delay) return;
            OnChaseEnding.Invoke();
            ExitChase().Forget();
            return;
    }
}

engine::Task<> Chase::ExitChase() {
    _token = AsyncExtensions::Refresh(std::move(_token));
    // Kept by value: once it is cancelled the chase may be gone, and nothing of `this` is touched again.
    const engine::CancellationToken token = _token->Token();
    const float duration = ChaseEndDuration();
    float elapsed = 0;
    _delay = true;
    try {
        // The clock has to pass the duration, not just reach it: with 5 s and frames of 0.5 s, ten
        // frames give 5.0 and an eleventh still runs.
        while (elapsed <= duration && !token.IsCancellationRequested()) {
            if (_stateMachine->CurrentStateType() != EnemyState::Linking)
                elapsed += engine::Time::deltaTime();
            co_await engine::NextFrame(token);
        }
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    if (token.IsCancellationRequested()) co_return;
    EndChase();
}

}  // namespace MainGame
