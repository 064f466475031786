#pragma once
// The one way the game changes scene, and the scene that is current: saved data is keyed by it. For now it
// only knows the current scene; loading, its events and the load screen come with the scene flow.

#include <memory>
#include <string>
#include <utility>

#include "engine/scene/SceneManager.h"
#include "game/game_state/data/ScenesData.h"

namespace MainGame::Scenes {

class SceneTransfer {
public:
    // The current scene is the one active now (the first scene of the game); none without scenes.
    explicit SceneTransfer(std::shared_ptr<const Data::Scenes::ScenesData> scenesData)
        : _scenesData(std::move(scenesData)) {
        if (auto* scenes = engine::SceneManager::TryCurrent()) _currentScene = scenes->ActiveScene().name();
    }

    // The path of the current scene.
    [[nodiscard]] const std::string& CurrentScene() const { return _currentScene; }

private:
    std::shared_ptr<const Data::Scenes::ScenesData> _scenesData;
    std::string _currentScene;
};

}  // namespace MainGame::Scenes
