/*
 * Applies scene-wide lighting and display settings when components start. LightSceneLoader adds a
 * light scene to the loaded ones and, once it is in, makes it the active scene; LightSwitcher
 * chooses the day or night set from the first scene's path. The remaining components hand one
 * configured value each to a static engine setting, so the last one to run decides it.
 */
#include "game/ui/presentation/SceneLighting.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Light.h"
#include "engine/render/Screen.h"
#include "game/core/AsyncExtensions.h"

namespace MainGame::Animations {

using Extensions::Async::AsyncExtensions;

void LightSceneLoader::Start() {
    _token = AsyncExtensions::Refresh(std::move(_token));
    engine::SceneManager& scenes = engine::SceneManager::Current();
    _asyncOperation = scenes.LoadSceneAsync(_scene.path, engine::LoadSceneMode::Additive);
    Activate(_token->Token()).Forget();
}

// Reads the load through the member, which outlives the wait (OnDestroy cancels it): a shared_ptr taken
// by value here was released once too often under GCC 12 (found by the address sanitizer).
engine::Task<> LightSceneLoader::Activate(engine::CancellationToken token) {
    // A plain pointer: `_asyncOperation` has to keep the load alive for as long as this coroutine
    // uses it.
    const engine::AsyncOperation* operation = _asyncOperation.get();
    try {
        co_await engine::WaitUntil([operation] { return operation->isDone(); }, token);
    } catch (const engine::OperationCanceledException&) {
        // Cancelled by OnDestroy, so leave without touching any member.
        co_return;
    }
    // A load that failed also counts as done, so the error is looked at before the scene is
    // searched for.
    if (!operation->error().empty()) {
        engine::Log::Error(
            "LightSceneLoader: the light scene " + operation->path() + " did not load: " + operation->error(),
            this);
        co_return;
    }
    engine::SceneManager& scenes = engine::SceneManager::Current();
    // The newest scene of that path is the one this load made.
    for (int i = scenes.sceneCount() - 1; i >= 0; --i) {
        engine::Scene& scene = scenes.GetSceneAt(i);
        // With the same path at indices 1 and 3, the walk down meets 3 first; one not loaded yet
        // is passed over.
        if (scene.path() == operation->path() && scene.isLoaded()) {
            scenes.SetActiveScene(scene);
            co_return;
        }
    }
}

void LightSceneLoader::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_token);
}

LightSwitcher::LightSwitcher(LightingSet day, LightingSet night)
    : lightmapDay(std::move(day.lightmap)),
      skyboxDay(std::move(day.skybox)),
      fogColorDay(day.fogColor),
      sceneDay(std::move(day.scene)),
      lightmapNight(std::move(night.lightmap)),
      skyboxNight(std::move(night.skybox)),
      fogColorNight(night.fogColor),
      sceneNight(std::move(night.scene)) {}

void LightSwitcher::Start() {
    const engine::Scene& scene = engine::SceneManager::Current().GetSceneAt(0);
    // Only the day path is compared: any other first scene gets the night set.
    const bool day = scene.path() == sceneDay.path;
    const auto& lightmap = day ? lightmapDay : lightmapNight;
    if (engine::RenderSettings* settings = engine::RenderSettings::active()) {
        settings->SetFogColor(day ? fogColorDay : fogColorNight);
        settings->SetSkybox(day ? skyboxDay : skyboxNight);
    } else {
        engine::Log::Warning(
            "LightSwitcher: the scenes have no RenderSettings; fog colour and skybox not set", this);
    }
    engine::Log::Info(scene.name(), this);
    // Set even without RenderSettings, and as a list of a single lightmap.
    engine::LightmapSettings::SetLightmaps({engine::LightmapData{lightmap}});
}

void LODFadeSettings::Start() {
    engine::LODGroup::SetCrossFadeAnimationDuration(_fadeDuration);
}

// Takes effect at once and is also kept, so a call made before Start is not undone by it.
void LODFadeSettings::SetFadeDuration(float seconds) {
    engine::LODGroup::SetCrossFadeAnimationDuration(seconds);
    _fadeDuration = seconds;
}

void TargetFPS::Start() {
    engine::Screen::SetTargetFrameRate(fps);
}

}  // namespace MainGame::Animations
