/*
 * Runs a scene change as one coroutine, PlayLoadAnimation, which both Load overloads start and let
 * go. Callers therefore follow the change through the three events, IsLoading and CurrentScene.
 * The busy flag is tied to the coroutine's scope, so an exception from the animation, the callback
 * or the loader also frees it for the next transfer.
 */
#include "game/game_state/SceneTransfer.h"

#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/scene/SceneManager.h"
#include "game/core/IAnimatable.h"
#include "game/game_state/LoadScreen.h"

namespace MainGame::Scenes {

namespace {
// Clears the busy flag however the transfer ends.
struct LoadingFlag {
    // Refers to a member of the SceneTransfer, which must therefore outlive the running coroutine.
    bool& flag;
    explicit LoadingFlag(bool& f) : flag(f) { flag = true; }
    ~LoadingFlag() { flag = false; }
};
}  // namespace

SceneTransfer::SceneTransfer(std::shared_ptr<const Data::Scenes::ScenesData> scenesData,
                             engine::Ref<LoadScreen> loadScreen)
    : _scenesData(std::move(scenesData)),
      _loadScreen(std::move(loadScreen)),
      _loader(std::make_unique<AsyncSceneLoader>()) {
    // A loaded scene is named by its path.
    if (auto* scenes = engine::SceneManager::TryCurrent()) _currentScene = scenes->ActiveScene().name();
}

bool SceneTransfer::IsSceneInList(std::string_view path) {
    if (auto* scenes = engine::SceneManager::TryCurrent(); scenes && scenes->HasSceneSource())
        return scenes->SceneExists(path);
    return engine::Content::SceneExists(path);
}

void SceneTransfer::Load(const engine::SceneReference& scene, IAnimatable* animatable,
                         std::function<void()> loadCallback) {
    Load(scene.path, animatable, std::move(loadCallback));
}

void SceneTransfer::Load(std::string scene, IAnimatable* animatable, std::function<void()> loadCallback) {
    PlayLoadAnimation(std::move(scene), animatable, std::move(loadCallback)).Forget();
}

engine::Task<void> SceneTransfer::PlayLoadAnimation(std::string scene, IAnimatable* animatable,
                                                    std::function<void()> loadCallback) {
    // Tested before the flag is set and before any event, so a refused call leaves the running
    // transfer untouched.
    if (_isLoading || _loader->IsLoading())
        throw engine::InvalidOperationException("The scene is already loading");
    LoadingFlag loading(_isLoading);
    OnSceneLoading.Invoke();
    // Without scene data the menu's path is unknown, and every target counts as a game scene.
    if (!_scenesData || scene != _scenesData->Menu().path) OnGameSceneLoading.Invoke();
    if (animatable) {
        auto played = animatable->Play();
        co_await played;
    }
    // Runs while CurrentScene still names the scene being left, so data saved here is keyed to the
    // old scene.
    if (loadCallback) loadCallback();
    _currentScene = scene;
    IProgressable* progress = _loadScreen ? static_cast<IProgressable*>(_loadScreen.Get()) : nullptr;
    auto load = _loader->Load(scene, engine::LoadSceneMode::Single, progress);
    co_await load;
    // IsLoading is still true while these handlers run; the flag clears when the coroutine ends.
    OnSceneLoaded.Invoke();
}

}  // namespace MainGame::Scenes
