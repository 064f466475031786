#pragma once
// The one way the game changes scene, and the scene that is current: saved data is keyed by it. A transfer
// announces the change, plays an optional animation over the old scene, runs an optional callback, makes
// the target current and loads it in place of every loaded scene. One transfer at a time: a second one while
// the first is under way is refused before anything changes.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/content/SceneReference.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "game/game_state/AsyncSceneLoader.h"
#include "game/game_state/LoadScreen.h"
#include "game/game_state/data/ScenesData.h"

namespace MainGame {
class IAnimatable;
}

namespace MainGame::Scenes {

class SceneTransfer {
public:
    // The current scene is the one active now (the first scene of the game). The load screen may be absent;
    // when present it is shown the progress of each load.
    explicit SceneTransfer(std::shared_ptr<const Data::Scenes::ScenesData> scenesData,
                           engine::Ref<LoadScreen> loadScreen = {});
    SceneTransfer(const SceneTransfer&) = delete;
    SceneTransfer& operator=(const SceneTransfer&) = delete;

    engine::Event<> OnSceneLoading;
    // Raised after OnSceneLoading unless the target is the menu.
    engine::Event<> OnGameSceneLoading;
    engine::Event<> OnSceneLoaded;

    // The path of the current scene: the target of the last transfer from the moment it is made current.
    [[nodiscard]] const std::string& CurrentScene() const { return _currentScene; }
    [[nodiscard]] bool IsLoading() const { return _isLoading; }
    // Whether a path names a scene of the game (a scene file of the content), the check for saved paths.
    [[nodiscard]] static bool IsSceneInList(std::string_view path);

    // Start the transfer and return at once; its error goes to the log. `animatable` and `loadCallback` may
    // be absent.
    void Load(const engine::SceneReference& scene, IAnimatable* animatable = nullptr,
              std::function<void()> loadCallback = {});
    void Load(std::string scene, IAnimatable* animatable = nullptr, std::function<void()> loadCallback = {});
    // The transfer itself. Refused with InvalidOperationException "The scene is already loading" while
    // another runs.
    engine::Task<void> PlayLoadAnimation(std::string scene, IAnimatable* animatable = nullptr,
                                         std::function<void()> loadCallback = {});

private:
    std::shared_ptr<const Data::Scenes::ScenesData> _scenesData;
    engine::Ref<LoadScreen> _loadScreen;
    std::unique_ptr<AsyncSceneLoader> _loader;
    std::string _currentScene;
    bool _isLoading = false;
};

}  // namespace MainGame::Scenes
