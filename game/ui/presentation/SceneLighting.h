#pragma once
// The scene-wide set-up components a location places once: its lighting (a light scene loaded beside it,
// or the day or night set), the cross-fade time of level-of-detail switches and the target frame rate.
// Each acts at its Start.
//
// Content:
//   "LightSceneLoader": "_scene" (the light scene; loaded additively and made the active scene, so its
//   lighting applies).
//   "LightSwitcher": "lightmapDay" (Texture asset), "skyboxDay" (Material asset), "fogColorDay", "sceneDay",
//   and the same four ending in "Night". The day set applies when the first loaded scene is sceneDay.
//   "LODFadeSettings": "_fadeDuration" (seconds, 0.3).
//   "TargetFPS": "fps" (60).

#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/content/SceneReference.h"
#include "engine/math/Types.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"

namespace MainGame::Animations {

class LightSceneLoader final : public engine::Behaviour {
public:
    LightSceneLoader() = default;
    explicit LightSceneLoader(engine::SceneReference scene) : _scene(std::move(scene)) {}
    LightSceneLoader(const LightSceneLoader& other) : engine::Behaviour(other), _scene(other._scene) {}
    HUSH_CLONABLE(LightSceneLoader)

    // The load under way, or the finished one; null before Start.
    [[nodiscard]] const std::shared_ptr<engine::AsyncOperation>& Operation() const { return _asyncOperation; }

    static void Describe(engine::Fields<LightSceneLoader>& f) {
        f.Field("_scene", &LightSceneLoader::_scene);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> Activate(engine::CancellationToken token);

    engine::SceneReference _scene;
    std::shared_ptr<engine::AsyncOperation> _asyncOperation;
    std::unique_ptr<engine::CancellationTokenSource> _token =
        std::make_unique<engine::CancellationTokenSource>();
};

// One lighting set of a LightSwitcher.
struct LightingSet {
    std::shared_ptr<const engine::Texture> lightmap;
    std::shared_ptr<const engine::Material> skybox;
    engine::Color fogColor{0.5f, 0.5f, 0.5f, 1};
    engine::SceneReference scene;
};

class LightSwitcher final : public engine::Behaviour {
public:
    LightSwitcher() = default;
    LightSwitcher(LightingSet day, LightingSet night);
    HUSH_CLONABLE(LightSwitcher)

    static void Describe(engine::Fields<LightSwitcher>& f) {
        f.Asset("lightmapDay", &LightSwitcher::lightmapDay)
            .Asset("skyboxDay", &LightSwitcher::skyboxDay)
            .Field("fogColorDay", &LightSwitcher::fogColorDay)
            .Field("sceneDay", &LightSwitcher::sceneDay)
            .Asset("lightmapNight", &LightSwitcher::lightmapNight)
            .Asset("skyboxNight", &LightSwitcher::skyboxNight)
            .Field("fogColorNight", &LightSwitcher::fogColorNight)
            .Field("sceneNight", &LightSwitcher::sceneNight);
    }

    std::shared_ptr<const engine::Texture> lightmapDay;
    std::shared_ptr<const engine::Material> skyboxDay;
    engine::Color fogColorDay{0.5f, 0.5f, 0.5f, 1};
    engine::SceneReference sceneDay;
    std::shared_ptr<const engine::Texture> lightmapNight;
    std::shared_ptr<const engine::Material> skyboxNight;
    engine::Color fogColorNight{0.5f, 0.5f, 0.5f, 1};
    engine::SceneReference sceneNight;

protected:
    void Start() override;
};

class LODFadeSettings final : public engine::Behaviour {
public:
    LODFadeSettings() = default;
    explicit LODFadeSettings(float fadeDuration) : _fadeDuration(fadeDuration) {}
    LODFadeSettings(const LODFadeSettings& other)
        : engine::Behaviour(other), _fadeDuration(other._fadeDuration) {}
    HUSH_CLONABLE(LODFadeSettings)

    [[nodiscard]] float FadeDuration() const { return _fadeDuration; }
    // An edit of the value applies at once, as at Start.
    void SetFadeDuration(float seconds);

    static void Describe(engine::Fields<LODFadeSettings>& f) {
        f.Field("_fadeDuration", &LODFadeSettings::_fadeDuration);
    }

protected:
    void Start() override;

private:
    float _fadeDuration = 0.3f;
};

class TargetFPS final : public engine::Behaviour {
public:
    TargetFPS() = default;
    explicit TargetFPS(int framesPerSecond) : fps(framesPerSecond) {}
    TargetFPS(const TargetFPS& other) : engine::Behaviour(other), fps(other.fps) {}
    HUSH_CLONABLE(TargetFPS)

    static void Describe(engine::Fields<TargetFPS>& f) { f.Field("fps", &TargetFPS::fps); }

    int fps = 60;

protected:
    void Start() override;
};

}  // namespace MainGame::Animations
