/*
 * Moves a ladder when the player uses it: the use disposes the interaction, puts the mover at its
 * start and runs MoveLadder under a new token, which fires the start actions, awaits the path and
 * fires the end actions. State changes and restores bypass that run and snap the mover to its
 * start or end.
 */
#include "game/environment/movers/MovableLadder.h"

#include <string>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/scene/Instantiate.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/ExtensionUtilities.h"

namespace MainGame::Interaction {

using Extensions::ExtensionUtilities;
using Extensions::Async::AsyncExtensions;

void MovableLadder::OnCloned(const engine::CloneMap& map) {
    map.Remap(_move);
    engine::CloneValues(_startMove, map);
    engine::CloneValues(_endMove, map);
}

void MovableLadder::OnInteract(Character::Player&) {
    Dispose();
    _token = AsyncExtensions::Refresh(std::move(_token));
    // A missing mover is passed over here, but MoveLadder then throws before any start action has
    // run.
    if (MovableBehaviour* move = _move.Get()) move->ToStartPoint();
    MoveLadder(_token->Token()).Forget();
}

engine::Task<> MovableLadder::MoveLadder(engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    MovableBehaviour* move = _move.Get();
    if (!move) throw engine::InvalidOperationException("MovableLadder " + name() + " has no _move");
    ExtensionUtilities::Invoke(_startMove);
    // Move also returns normally when cancelled, so only the token tells an arrival from a stop.
    co_await move->Move(token);
    // A cancelled run also covers the ladder going: OnDestroy cancels before anything is freed.
    if (token.IsCancellationRequested()) co_return;
    ExtensionUtilities::Invoke(_endMove);
}

void MovableLadder::OnAvailableInitialize() {
    if (MovableBehaviour* move = _move.Get()) move->ToStartPoint();
}

void MovableLadder::OnDisposeInitialize() {
    if (MovableBehaviour* move = _move.Get()) move->ToEndPoint();
    SetIsAvailable(false);
}

void MovableLadder::OnMoveToState() {
    MovableBehaviour* move = _move.Get();
    switch (StateTitle()) {
        case DisposableState::Disposed:
            if (move) move->ToEndPoint();
            return;
        case DisposableState::Available:
            if (move) move->ToStartPoint();
            return;
    }
    // Both handled states return above, so this is reached only by another value.
    throw engine::NotImplementedException(
        engine::Format("MovableLadder {0}: state {1}", name(), static_cast<int>(StateTitle())));
}

void MovableLadder::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_token);
    DisposeInteraction::OnDestroy();
}

}  // namespace MainGame::Interaction
