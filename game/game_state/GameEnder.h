#pragma once
// The scene loads that end a scene for good: the menu, the start scene of a restarted game, or a given
// scene (a travel's target, the abduction scene of a failed restore). One object in the project container.
//
//   Bind<GameEnder>().AsSingle().NonLazy();   // built by default, then Construct(scenesData, transfer)
//
// A GameEnder made without the scene list and the transfer (a test that only listens to OnRestart) loads
// nothing and logs an error.

#include <memory>

#include "engine/content/SceneReference.h"
#include "engine/core/Event.h"

namespace MainGame::Data::Scenes {
class ScenesData;
}
namespace MainGame::Scenes {
class SceneTransfer;
}

namespace MainGame {

class GameEnder {
public:
    GameEnder() = default;
    GameEnder(std::shared_ptr<const Data::Scenes::ScenesData> scenesData,
              std::shared_ptr<Scenes::SceneTransfer> transfer);
    // Called by the container when it builds the object by default.
    void Construct(std::shared_ptr<Data::Scenes::ScenesData> scenesData,
                   std::shared_ptr<Scenes::SceneTransfer> transfer);
    GameEnder(const GameEnder&) = delete;
    GameEnder& operator=(const GameEnder&) = delete;

    // A restart begins, before the start scene loads: progress, scene items and scene states are cleared.
    engine::Event<> OnRestart;

    // Loads the menu scene, with no animation and no callback.
    void EndGame();
    // Loads `scene` likewise. An empty reference (a scene list without an abduction scene) logs an error
    // and loads nothing.
    void MoveToScene(const engine::SceneReference& scene);
    // Raises OnRestart, then loads the start scene.
    void RestartGame();

private:
    void Load(const engine::SceneReference& scene, const char* what);

    std::shared_ptr<const Data::Scenes::ScenesData> _scenesData;
    std::shared_ptr<Scenes::SceneTransfer> _transfer;
};

}  // namespace MainGame
