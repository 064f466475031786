/*
 * Keeps the used-up state of one-shot objects and announces its changes. Restoring goes through
 * MoveToState and Initialize, which choose a hook by the stored state; real use goes through
 * Dispose, which raises OnDisposed but not OnChangeState.
 */
#include "game/interaction/DisposeInteraction.h"

namespace MainGame::Interaction {

void DisposeInteraction::Initialize() {
    if (IsDisposed()) {
        OnDisposeInitialize();
    } else {
        OnAvailableInitialize();
    }
}

void DisposeInteraction::MoveToState(DisposableState state) {
    // Stored before the event, so a listener that reads StateTitle already sees the new state.
    _stateTitle = state;
    _onChangeState.Invoke(state);
    OnMoveToState();
}

void DisposeInteraction::Dispose() {
    _stateTitle = DisposableState::Disposed;
    SetIsAvailable(false);
    _onDisposed.Invoke();
}

void DisposeFakeInteraction::OnInteract(Character::Player&) {
    if (_condition && _condition->TryDispose(_startInteraction)) Dispose();
}

void DisposableBehaviour::Initialize() {
    if (IsDisposed()) {
        OnDisposeInitialize();
    } else {
        OnAvailableInitialize();
    }
    OnInitialize();
}

void DisposableBehaviour::MoveToState(DisposableState state) {
    _stateTitle = state;
    _onChangeState.Invoke(state);
}

void DisposableBehaviour::Dispose() {
    _stateTitle = DisposableState::Disposed;
    // The object's own hook runs before outside listeners hear of it.
    OnDispose();
    _onDisposed.Invoke();
}

}  // namespace MainGame::Interaction
