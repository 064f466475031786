/*
 * Runs a scene load as a coroutine that polls the engine's operation once per frame. The shared
 * `_load` marks the loader as busy: Load sets it, Activate acts on it, and it is dropped when the
 * load ends or a scene is unloaded.
 */
#include "game/game_state/AsyncSceneLoader.h"

#include "engine/async/Wait.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"

namespace MainGame::Scenes {

AsyncSceneLoader::AsyncSceneLoader() : _scenes(engine::SceneManager::TryCurrent()) {
    if (_scenes) _unloaded = _scenes->sceneUnloaded.Connect([this](const std::string&) { _load.reset(); });
}

void AsyncSceneLoader::Dispose() {
    _unloaded.Reset();
    _scenes = nullptr;
}

engine::Task<void> AsyncSceneLoader::Load(std::string name, engine::LoadSceneMode mode,
                                          IProgressable* progressable) {
    if (_load) throw engine::InvalidOperationException("The scene is already loading");
    engine::SceneManager& scenes = _scenes ? *_scenes : engine::SceneManager::Current();
    auto load = scenes.LoadSceneAsync(name, mode);
    _load = load;
    // Polls the local copy, because an unload during the wait resets `_load` and the operation
    // must stay alive here.
    while (!load->isDone()) {
        if (progressable) progressable->Report(load->progress());
        co_await engine::NextFrame();
    }
    // The loop exits without reporting the finished state, so the last value is sent here.
    if (progressable) progressable->Report(load->progress());
    // An additive load unloads nothing; the loader is free again once its load is done.
    if (_load == load) _load.reset();
    if (!load->error().empty()) throw engine::InvalidDataException(load->error());
}

void AsyncSceneLoader::Activate() {
    if (!_load) {
        engine::Log::Error("The scene has not been loaded");
        return;
    }
    _load->allowSceneActivation = true;
}

}  // namespace MainGame::Scenes
