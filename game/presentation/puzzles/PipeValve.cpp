/*
 * Runs one valve's use from start to finish. An interaction launches the PlayAnimation coroutine,
 * which waits for the approach, starts the mini-game and moves the camera; Back launches
 * EndInteraction, which undoes this and raises OnExit, while Interrupt drops everything at once
 * without waiting. The two coroutines are held apart by _token: a new one replaces the token, and
 * each checks its own copy after a wait. _isPlaying covers the whole use including the walks in
 * and out, _gameRunning just the time this valve holds the mini-game.
 */
#include "game/presentation/puzzles/PipeValve.h"

#include <utility>

#include "engine/content/FieldReaders.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/player/Player.h"

namespace MainGame::Puzzles {

using Extensions::Async::AsyncExtensions;

PipeValve::PipeValve()
    : _permissions(PlayerLock::LockFull, this, nullptr, nullptr, true, true, false, false, false, false,
                   /*canInteractItem*/ false, false, false, /*showCursor*/ false, true) {}

// The permission record is built anew because it names `this` as the returnable; a copied one
// would send the return to the original valve. The token and both flags are left out and take
// their defaults.
PipeValve::PipeValve(const PipeValve& other)
    : EnvironmentInteraction(other),
      _miniGame(other._miniGame),
      _identifier(other._identifier),
      _canvasTransform(other._canvasTransform),
      _canvasPoint(other._canvasPoint),
      _viewData(other._viewData),
      _comeInteraction(other._comeInteraction),
      _changeCameraView(other._changeCameraView),
      _miniGameModel(other._miniGameModel),
      _player(other._player),
      _permissions(PlayerLock::LockFull, this, nullptr, nullptr, true, true, false, false, false, false,
                   /*canInteractItem*/ false, false, false, /*showCursor*/ false, true) {}

// The identifier, model and player are not remapped: a clone shares them and so asks the model for
// the same Guid.
void PipeValve::OnCloned(const engine::CloneMap& map) {
    map.Remap(_miniGame);
    map.Remap(_canvasTransform);
    map.Remap(_canvasPoint);
    map.Remap(_viewData.Valve);
    map.Remap(_viewData.Arrow);
    map.Remap(_comeInteraction);
    map.Remap(_changeCameraView);
}

void PipeValve::Construct(std::shared_ptr<PipesMiniGameModel> miniGameModel,
                          std::shared_ptr<Character::Player> player) {
    InteractableEntity::Construct();
    _miniGameModel = std::move(miniGameModel);
    _player = std::move(player);
    SetConstructionPermissions();
    // Called for its log line alone, so a missing record shows up at injection and not at the
    // first use.
    static_cast<void>(GameData());
}

void PipeValve::Start() {
    PipesMiniGame* miniGame = _miniGame.Get();
    if (!miniGame) return;
    if (const PipesMiniGameData* data = GameData()) miniGame->SetView(*data, _viewData);
}

void PipeValve::OnDestroy() {
    // Cancelled before the game stops, so a routine still waiting on the approach cannot go on to
    // start one.
    AsyncExtensions::CancelAndDispose(_token);
    StopMiniGame();
}

PipesMiniGameData* PipeValve::GameData() const {
    PipesMiniGameData* data = nullptr;
    // A missing model, a missing identifier and an unknown Guid all end in the same log line and
    // null.
    if (_miniGameModel && _identifier && _miniGameModel->TryGetGameData(_identifier->Guid, data)) return data;
    engine::Log::Error("No game data found", this);
    return nullptr;
}

// ---- Permission rows: the returnable, the held item and the cursor differ.

void PipeValve::SetConstructionPermissions() {
    _permissions.ChangeData(PlayerLock::LockFull, this, nullptr, nullptr, true, true, false, false, false,
                            false,
                            /*canInteractItem*/ false, false, false, /*showCursor*/ false, true);
}

void PipeValve::SetPlayingPermissions() {
    _permissions.ChangeData(PlayerLock::LockFull, this, nullptr, nullptr, true, true, false, false, false,
                            false,
                            /*canInteractItem*/ true, false, false, /*showCursor*/ true, true);
}

// The returnable is null here, unlike in the other two rows: the valve is already being left.
void PipeValve::SetLeavingPermissions() {
    _permissions.ChangeData(PlayerLock::LockFull, nullptr, nullptr, nullptr, true, true, false, false, false,
                            false, /*canInteractItem*/ true, false, false, /*showCursor*/ false, true);
}

// ---- The game.

void PipeValve::StartMiniGame() {
    PipesMiniGame* miniGame = _miniGame.Get();
    PipesMiniGameData* data = GameData();
    // Leaves _gameRunning false, but PlayAnimation still goes on to the playing row, so the player
    // can return as usual.
    if (!miniGame || !data) return;
    miniGame->StartGame(*data, _viewData);
    // Set before the canvas is looked up: the game runs even without a canvas, and StopMiniGame
    // must know to end it.
    _gameRunning = true;
    engine::Transform* canvas = _canvasTransform.Get();
    if (!canvas) return;
    if (const engine::Transform* point = _canvasPoint.Get()) {
        canvas->SetPosition(point->position());
        canvas->SetRotation(point->rotation());
    }
    canvas->gameObject().SetActive(true);
}

void PipeValve::StopMiniGame() {
    // The mini-game component may be shared between valves, so a valve that did not start a game
    // must not stop one.
    if (!_gameRunning) return;
    _gameRunning = false;
    if (PipesMiniGame* miniGame = _miniGame.Get()) miniGame->StopGame();
}

// ---- The use, the return and the interruption.

bool PipeValve::CanInteract() const {
    // _isPlaying blocks this valve during its approach and return too; the model's flag blocks it
    // while a game started elsewhere is running.
    return IsAvailable() && !_isPlaying && !(_miniGameModel && _miniGameModel->IsPlaying());
}

void PipeValve::OnInteract(Character::Player& /*actor*/) {
    PlayAnimation().Forget();
}

engine::Task<> PipeValve::PlayAnimation() {
    _token = AsyncExtensions::Refresh(_token);
    // Both are taken as locals because _token may be replaced, or the valve destroyed, while the
    // coroutine waits. life->alive is tested first after each wait, before any member is touched.
    const engine::CancellationToken token = _token->Token();
    const auto life = Life();
    if (auto* view = _changeCameraView.Get()) view->Stop();
    _isPlaying = true;
    // Every approach has the construction row, also after an earlier use left the leaving row.
    SetConstructionPermissions();
    OnEnter.Invoke();
    // OnEnter's handlers run inside Invoke and may already have interrupted, returned or destroyed
    // the valve.
    if (!life->alive || token.IsCancellationRequested()) co_return;
    if (auto* approach = _comeInteraction.Get()) {
        auto play = approach->Play();
        co_await play;
    }
    // Back or Interrupt has by now done its StopMiniGame, so a game started past this point would
    // have nobody to end it.
    if (!life->alive || token.IsCancellationRequested()) co_return;
    StartMiniGame();
    SetPlayingPermissions();
    if (auto* view = _changeCameraView.Get()) {
        // An earlier return aimed this same view at the player's camera point, so it is reset
        // before it plays. _isPlaying stays true when the routine ends; Back or Interrupt clears
        // it.
        view->ToDefault();
        auto play = view->Play(token);
        co_await play;
    }
}

void PipeValve::Back() {
    // Ignored when idle. A second call during the return replaces the token as well, so the first
    // EndInteraction stops at its check and OnExit is raised by the later one.
    if (!_isPlaying) return;
    // The entry routine must not start the game after this: its token goes, the return gets its own.
    _token = AsyncExtensions::Refresh(_token);
    EndInteraction().Forget();
}

engine::Task<> PipeValve::EndInteraction() {
    // This is the token Back has just made; starting this routine without that refresh would tie
    // it to the entry's token.
    const engine::CancellationToken token = _token->Token();
    const auto life = Life();
    StopMiniGame();
    if (auto* approach = _comeInteraction.Get()) approach->Stop();
    auto* view = _changeCameraView.Get();
    if (view) view->Stop();
    SetLeavingPermissions();
    if (view) {
        engine::Transform* cameraPoint = _player ? _player->CameraPoint() : nullptr;
        const engine::Transform* interactionPoint =
            _comeInteraction.Get() ? _comeInteraction->InteractionPoint() : nullptr;
        // The camera point takes the interaction point's local rotation before it becomes the
        // view's target. If either is missing, its rotation stays as it is.
        if (cameraPoint && interactionPoint) cameraPoint->SetLocalRotation(interactionPoint->localRotation());
        view->SetTarget(cameraPoint, cameraPoint);
        view->SetPlayerBorders();
        auto play = view->Play(token);
        co_await play;
    }
    // An interruption during the return ends it without OnExit (Interrupt has already let the valve go).
    if (!life->alive || token.IsCancellationRequested()) co_return;
    // Cleared before OnExit, so handlers already find the valve idle.
    _isPlaying = false;
    OnExit.Invoke();
}

// Has no _isPlaying check and waits for nothing, so the valve is idle before OnInterrupted is
// raised. The token is only cancelled, not replaced, as no routine follows; the permission row
// stays until the next use sets it.
void PipeValve::Interrupt() {
    StopMiniGame();
    AsyncExtensions::TryCancel(_token);
    _isPlaying = false;
    if (auto* view = _changeCameraView.Get()) view->ToDefault();
    OnInterrupted.Invoke();
}

}  // namespace MainGame::Puzzles
