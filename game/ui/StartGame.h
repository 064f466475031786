#pragma once
// The main menu's new game and continue: progress is cleared or loaded again, then the run's scene loads
// through the scene transfer. The menu's animations come with the menu pages.

#include <memory>

#include "engine/core/Event.h"

namespace MainGame::Serialization {
class GameProgress;
}
namespace MainGame::Scenes {
class SceneTransfer;
}
namespace MainGame::Data::Scenes {
class ScenesData;
}
namespace MainGame {
class GameState;
}

namespace MainGame::UI {

class StartGame {
public:
    // Without services (tests of the announcements) Start and Continue only raise their events.
    StartGame() = default;
    StartGame(std::shared_ptr<Serialization::GameProgress> gameProgress,
              std::shared_ptr<Scenes::SceneTransfer> sceneTransfer,
              std::shared_ptr<const Data::Scenes::ScenesData> scenesData,
              std::shared_ptr<GameState> gameState);

    // A new game: progress has been cleared, the start scene is about to load.
    engine::Event<> OnStart;
    // The saved run continues: progress has been loaded again, its scene is about to load.
    engine::Event<> OnContinue;

    // Clears all progress, raises OnStart and loads the start scene; ignored while a start is under way.
    void Start();
    // Unless the saved run can continue, nothing; else loads progress again, raises OnContinue and loads the
    // scene the game state saved.
    void Continue();

private:
    std::shared_ptr<Serialization::GameProgress> _gameProgress;
    std::shared_ptr<Scenes::SceneTransfer> _sceneTransfer;
    std::shared_ptr<const Data::Scenes::ScenesData> _scenesData;
    std::shared_ptr<GameState> _gameState;
    bool _starting = false;
};

}  // namespace MainGame::UI
