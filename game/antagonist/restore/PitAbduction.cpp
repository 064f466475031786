#include "game/antagonist/restore/PitAbduction.h"

#include "engine/async/Wait.h"
#include "engine/core/Exception.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/ExtensionUtilities.h"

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
        pipe->SetIsAvailable(false);
    }
}

void PitAbduction::Initialize() {
    ResetPuzzle();
}

engine::Task<> PitAbduction::OnRestore(engine::CancellationToken token, const Events::EventList& events) {
    ResetPuzzle();
    Cutscenes::CutScenePlayer* cutscene = _wakeCutscene.Get();
    if (!cutscene)
        throw engine::InvalidOperationException("Restore place " + name() + " has no wake-up cutscene");
    const auto life = Life();
    auto play = cutscene->Play();
    co_await play;
    if (!life->alive || token.IsCancellationRequested()) co_return;
    Extensions::ExtensionUtilities::Invoke(events);
}

void PitAbduction::OnWallDisposed() {
    WaitWallAnimation(_life->Token()).Forget();
}

engine::Task<> PitAbduction::WaitWallAnimation(engine::CancellationToken token) {
    co_await engine::Delay(_pipeActivationDelay, token);
    if (auto* pipe = _pipeInteraction.Get()) pipe->SetIsAvailable(true);
}

}  // namespace MainGame
