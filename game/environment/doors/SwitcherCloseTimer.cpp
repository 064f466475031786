/*
 * Turns a door's state reports into a repeating request to close it. OnEnable subscribes, an Open
 * report starts WaitTimer under a fresh token, and the loop restarts the shared `_timer`, which
 * moves on only through Update. Construct has to come before the first opening, as it supplies
 * both the player and the timer.
 */
#include "game/environment/doors/SwitcherCloseTimer.h"

#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Exception.h"
#include "engine/core/Time.h"
#include "game/core/AsyncExtensions.h"
#include "game/player/Player.h"

namespace MainGame::Interaction {

using Extensions::Async::AsyncExtensions;

SwitcherCloseTimer::~SwitcherCloseTimer() {
    AsyncExtensions::CancelAndDispose(_token);
}

void SwitcherCloseTimer::Construct(std::shared_ptr<Character::Player> player) {
    _player = std::move(player);
    _timer.emplace(_openDuration);
}

IInteractableSwitcher<OpeningState>& SwitcherCloseTimer::Switcher() const {
    // A cross-cast: `_switcher` is held as something that can close, and the same object must also
    // report its state.
    auto* switcher =
        dynamic_cast<IInteractableSwitcher<OpeningState>*>(&engine::Required(_switcher, name(), "_switcher"));
    if (!switcher) throw engine::InvalidOperationException(name() + ": _switcher reports no door state");
    return *switcher;
}

void SwitcherCloseTimer::Update() {
    if (_timer) _timer->Update(engine::Time::deltaTime());
}

void SwitcherCloseTimer::OnEnable() {
    _subscription =
        Switcher().OnChangeState().Connect([this](OpeningState state) { OpeningStateChanged(state); });
}

void SwitcherCloseTimer::OnDisable() {
    // The subscription goes first, so that no late report can start a new wait after the cancel.
    _subscription.Reset();
    AsyncExtensions::CancelAndDispose(_token);
}

void SwitcherCloseTimer::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_token);
}

void SwitcherCloseTimer::OpeningStateChanged(OpeningState state) {
    switch (state) {
        case OpeningState::Closed:
            AsyncExtensions::TryCancel(_token);
            break;
        case OpeningState::Open:
            // Refreshing stops the previous loop; two loops would keep restarting the one timer
            // they share.
            _token = AsyncExtensions::Refresh(_token);
            WaitTimer(_token->Token()).Forget();
            break;
        case OpeningState::Locked:
            break;
    }
}

// A cancelled wait ends the loop by its OperationCanceledException, which a forgotten routine drops quietly.
engine::Task<> SwitcherCloseTimer::WaitTimer(engine::CancellationToken token) {
    if (!_timer || !_player)
        throw engine::InvalidOperationException(name() + " was given no player to close the door for");
    bool closed = false;
    while (!token.IsCancellationRequested() && !closed) {
        _timer->StartNewTimer(_openDuration);
        // With a duration of 4, a door held at the first request is asked again after 8 seconds,
        // then 12. The condition reads `_timer` through `this`, which is why destruction cancels
        // the token.
        co_await engine::WaitUntil([this] { return _timer->TimeOver(); }, token);
        // This also ends the loop for a door that was locked meanwhile, since a Locked report
        // cancels nothing.
        if (token.IsCancellationRequested() || Switcher().StateTitle() != OpeningState::Open) co_return;
        // One below the player: the door closes only when nobody holds it.
        closed = _switcher->TryClose(_player->Priority() - 1);
    }
}

}  // namespace MainGame::Interaction
