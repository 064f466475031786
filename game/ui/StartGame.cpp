/*
 * Runs the menu's two ways into a run, both in the same order: progress first, then the event,
 * then the scene load. Listeners therefore see progress already cleared or loaded. A step whose
 * service is null is skipped.
 */
#include "game/ui/StartGame.h"

#include "game/game_state/GameState.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/ScenesData.h"
#include "game/game_state/save/GameProgress.h"

namespace MainGame::UI {

StartGame::StartGame(std::shared_ptr<Serialization::GameProgress> gameProgress,
                     std::shared_ptr<Scenes::SceneTransfer> sceneTransfer,
                     std::shared_ptr<const Data::Scenes::ScenesData> scenesData,
                     std::shared_ptr<GameState> gameState)
    : _gameProgress(std::move(gameProgress)),
      _sceneTransfer(std::move(sceneTransfer)),
      _scenesData(std::move(scenesData)),
      _gameState(std::move(gameState)) {}

void StartGame::Start() {
    if (_starting) return;
    // Set before the event, so a listener that calls Start again returns at once.
    _starting = true;
    if (_gameProgress) _gameProgress->Clear();
    OnStart.Invoke();
    if (_sceneTransfer && _scenesData) _sceneTransfer->Load(_scenesData->Start());
}

void StartGame::Continue() {
    if (_gameProgress && !_gameProgress->CanContinue()) return;
    if (_gameProgress) _gameProgress->Deserialize();
    OnContinue.Invoke();
    // The scene is read only after Deserialize and the listeners have run.
    if (_sceneTransfer && _gameState) _sceneTransfer->Load(_gameState->SerializedScene());
}

}  // namespace MainGame::UI
