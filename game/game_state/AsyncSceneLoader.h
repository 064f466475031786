#pragma once
// Loads one scene at a time through the engine, waiting on the frame until it is there.

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/SceneManager.h"

namespace MainGame::Scenes {

// Receives load progress between 0 and 1.
class IProgressable {
public:
    virtual ~IProgressable() = default;
    virtual void Report(float value) = 0;
};

class AsyncSceneLoader : public engine::IDisposable {
public:
    // Listens for scenes unloaded by the current SceneManager.
    AsyncSceneLoader();
    AsyncSceneLoader(const AsyncSceneLoader&) = delete;
    AsyncSceneLoader& operator=(const AsyncSceneLoader&) = delete;

    // Throws InvalidOperationException "The scene is already loading" while a load is under way (until a
    // scene is unloaded, or the load ends). The wait reports progress each frame; a scene file that fails to
    // build ends it with InvalidDataException.
    engine::Task<void> Load(std::string name, engine::LoadSceneMode mode,
                            IProgressable* progressable = nullptr);
    // Lets the loaded scene activate; logs "The scene has not been loaded" without a load.
    void Activate();
    [[nodiscard]] bool IsLoading() const { return static_cast<bool>(_load); }

    void Dispose() override;

private:
    engine::SceneManager* _scenes = nullptr;
    engine::Subscription _unloaded;
    std::shared_ptr<engine::AsyncOperation> _load;
};

}  // namespace MainGame::Scenes
