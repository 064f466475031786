/*
 * Links a wall and a pipe: disposing of the wall starts a delayed task that makes the pipe usable.
 * ResetPuzzle sets both back, at initialization and at the start of each restore. The subscription
 * lasts while the component is enabled, whereas the delay runs on the token of _life and so
 * outlasts a disable.
 */
#include "game/antagonist/restore/PitAbduction.h"

#include "engine/async/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/core/AsyncExtensions.h"

namespace MainGame {

using Extensions::Async::AsyncExtensions;
using Interaction::DisposableState;

void PitAbduction::OnCloned(const engine::CloneMap& map) {
    BaseRestore::OnCloned(map);
    map.Remap(_wakeCutscene);
    map.Remap(_wallInteraction);
    map.Remap(_pipeInteraction);
}

void PitAbduction::OnEnable() {
    if (auto* wall = _wallInteraction.Get())
        _wallDisposed = wall->OnDisposed().Connect([this] { OnWallDisposed(); });
}

void PitAbduction::OnDisable() {
    _wallDisposed.Reset();
}

void PitAbduction::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_life);
}

void PitAbduction::ResetPuzzle() {
    if (auto* wall = _wallInteraction.Get()) {
        wall->gameObject().SetActive(true);
        wall->MoveToState(DisposableState::Available);
        wall->SetIsAvailable(true);
    }
    if (auto* pipe = _pipeInteraction.Get()) {
        pipe->gameObject().SetActive(true);
        pipe->MoveToState(DisposableState::Available);
        // Comes after the move to Available, so the pipe ends in that state yet can't be used
        // until the wall's delay has run.
        pipe->SetIsAvailable(false);
    }
}

void PitAbduction::Initialize() {
    ResetPuzzle();
}

engine::Task<> PitAbduction::OnRestore(engine::CancellationToken token, const Events::EventList& events) {
    ResetPuzzle();
    co_await PlayThenInvoke(_wakeCutscene.Get(), "wake-up cutscene", token, events);
}

void PitAbduction::OnWallDisposed() {
    // Nobody awaits this task, so the token from _life is what ties it to the place.
    WaitWallAnimation(_life->Token()).Forget();
}

engine::Task<> PitAbduction::WaitWallAnimation(engine::CancellationToken token) {
    co_await engine::Delay(_pipeActivationDelay, token);
    // The pipe is looked up after the delay, not before, since it may have gone in the meantime.
    if (auto* pipe = _pipeInteraction.Get()) pipe->SetIsAvailable(true);
}

}  // namespace MainGame
