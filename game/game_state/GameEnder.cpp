/*
 * Turns each request to leave a scene into a guarded call of the scene transfer. The menu and
 * start scenes come from the scene list, which is checked before it is read. All requests then
 * meet in Load, so a missing list, scene or transfer ends in a logged error.
 */
#include "game/game_state/GameEnder.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/ScenesData.h"

namespace MainGame {

GameEnder::GameEnder(std::shared_ptr<const Data::Scenes::ScenesData> scenesData,
                     std::shared_ptr<Scenes::SceneTransfer> transfer)
    : _scenesData(std::move(scenesData)), _transfer(std::move(transfer)) {}

void GameEnder::Construct(std::shared_ptr<Data::Scenes::ScenesData> scenesData,
                          std::shared_ptr<Scenes::SceneTransfer> transfer) {
    _scenesData = std::move(scenesData);
    _transfer = std::move(transfer);
}

void GameEnder::EndGame() {
    if (!_scenesData) {
        engine::Log::Error("The game ender has no scene list: the menu is not loaded");
        return;
    }
    Load(_scenesData->Menu(), "menu");
}

void GameEnder::MoveToScene(const engine::SceneReference& scene) {
    Load(scene, "target");
}

void GameEnder::RestartGame() {
    // Comes before the list check, so listeners hear of the restart even when no start scene can
    // be loaded.
    OnRestart.Invoke();
    if (!_scenesData) {
        engine::Log::Error("The game ender has no scene list: the start scene is not loaded");
        return;
    }
    Load(_scenesData->Start(), "start");
}

// `what` serves only the log, as an empty reference has no path to print.
void GameEnder::Load(const engine::SceneReference& scene, const char* what) {
    if (scene.empty()) {
        engine::Log::Error(engine::Format("The game ender's {0} scene is not set: nothing is loaded", what));
        return;
    }
    if (!_transfer) {
        engine::Log::Error(
            engine::Format("The game ender has no scene transfer: {0} is not loaded", scene.path));
        return;
    }
    _transfer->Load(scene);
}

}  // namespace MainGame
