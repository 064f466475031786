// A physics step of 200 bottles bouncing on a wooden floor with their collision effects (the collision
// triggers, the manager, the sound, particle and decal pools) against the same step with the triggers
// switched off, alternating in the same run (the machines are noisy) and reported as a ratio (goal at most
// 1.5). Also the allocations per step with effects once every pool is full (goal 0), beside those of the
// step without them.
//
// Content: tests/content/knock, found from this file's own place. The bottles carry no noise source: without
// the antagonist's ears it would only log an error per landing.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <vector>

#include "AllocationCounter.h"
#include "engine/audio/Audio.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/environment/EnvironmentContent.h"
#include "game/environment/SurfaceManager.h"
#include "game/environment/collision_effects/manager/KnockManager.h"
#include "game/environment/collision_effects/manager/KnockManagerInstance.h"
#include "game/environment/collision_effects/materials/KnockMaterial.h"
#include "game/environment/collision_effects/objects/KnockObject.h"
#include "game/environment/collision_effects/triggers/KnockCollisionTrigger.h"

using bench::g_allocations;

namespace {

constexpr int kBottles = 200;
constexpr double kStep = 0.02;  // one physics step per frame

std::shared_ptr<const Knock::Materials::KnockMaterialBase> KnockMaterial(const char* path) {
    return engine::Content::LoadAsset<Knock::Materials::KnockMaterial>(path);
}

struct BouncingBottles {
    BouncingBottles() {
        engine::Log::SetStandardErrorEnabled(false);
        engine::Physics::RegisterContent();
        engine::Audio::RegisterContent();
        engine::RegisterRenderContent();
        MainGame::Environment::RegisterEnvironmentContent();
        engine::Content::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() /
                                 "tests/content/knock");
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        Knock::KnockManagerInstance::SetInstance(nullptr);
        engine::Scene& scene = scenes.ActiveScene();
        scene.CreateGameObject("Knock Manager").AddComponent<Knock::KnockManager>();

        // Lively but losing a little each bounce; bottles that come to rest are thrown up again.
        auto bouncy = std::make_shared<engine::PhysicMaterial>("Bouncy");
        bouncy->SetBounciness(0.9f);
        bouncy->SetBounceCombine(engine::PhysicMaterialCombine::Maximum);

        auto& floor = scene.CreateGameObject("Floor");
        floor.SetActive(false);
        floor.transform().SetPosition({0, -0.5f, 0});
        auto& floorCollider = floor.AddComponent<engine::BoxCollider>();
        floorCollider.SetSize({40, 1, 40});
        floorCollider.SetSharedMaterial(bouncy);
        floor.AddComponent<Knock::Objects::KnockObjectSingleMaterial>().SetMaterial(
            KnockMaterial("Knock/Wood"));
        floor.SetActive(true);

        const auto glass = KnockMaterial("Knock/Glass");
        for (int i = 0; i < kBottles; ++i) {
            auto& bottle = scene.CreateGameObject("Bottle");
            bottle.SetActive(false);
            // A 20 x 10 grid half a unit apart, dropped from staggered heights so landings spread over steps.
            bottle.transform().SetPosition({-5 + 0.5f * static_cast<float>(i % 20),
                                            0.5f + 0.013f * static_cast<float>(i),
                                            -2.5f + 0.5f * static_cast<float>(i / 20)});
            auto& collider = bottle.AddComponent<engine::SphereCollider>();
            collider.SetRadius(0.1f);
            collider.SetSharedMaterial(bouncy);
            bodies.push_back(&bottle.AddComponent<engine::Rigidbody>());
            bottle.AddComponent<Knock::Objects::KnockObjectRigidbody>().SetMaterial(glass);
            triggers.push_back(&bottle.AddComponent<Knock::Triggers::KnockCollisionTrigger3D>());
            triggers.back()->OnTriggered.Subscribe(
                [this](const Knock::Data::InteractionData&, Knock::Objects::IKnockObject&) { ++landings; });
            bottle.SetActive(true);
        }
    }
    ~BouncingBottles() {
        Knock::KnockManagerInstance::SetInstance(nullptr);
        engine::Content::ClearCache();
    }

    void SetEffects(bool on) {
        for (auto* trigger : triggers) trigger->SetTriggerEnabled(on);
    }
    // Bottles that have settled are thrown up again, so that every step has landings.
    void Relaunch() {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            engine::Rigidbody& body = *bodies[i];
            const engine::Vector3 v = body.velocity();
            if (body.transform().position().y < 0.2f && v.y > -0.3f && v.y < 0.3f)
                body.SetVelocity({0, 2.0f + 0.01f * static_cast<float>(i % 100), 0});
        }
    }
    double TimedStep() {
        const auto start = std::chrono::steady_clock::now();
        app.StepFrames(1, kStep);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    engine::Application app;
    engine::SceneManager scenes{app};
    std::vector<engine::Rigidbody*> bodies;
    std::vector<Knock::Triggers::KnockCollisionTrigger3D*> triggers;
    long landings = 0;  // records the triggers sent on
};

void KnockStepVersusBareStep(benchmark::State& state) {
    BouncingBottles bottles;
    // Long enough for every pool to fill and for the bottles to bounce out of step with each other.
    bottles.SetEffects(true);
    for (int i = 0; i < 250; ++i) {
        bottles.Relaunch();
        bottles.TimedStep();
    }

    double withSeconds = 0, withoutSeconds = 0;
    long steps = 0, allocations = 0, bareAllocations = 0;
    const long landingsBefore = bottles.landings;
    for (auto _ : state) {
        bottles.Relaunch();
        bottles.SetEffects(true);
        const long before = g_allocations.load();
        withSeconds += bottles.TimedStep();
        allocations += g_allocations.load() - before;

        bottles.Relaunch();
        bottles.SetEffects(false);
        const long bareBefore = g_allocations.load();
        withoutSeconds += bottles.TimedStep();
        bareAllocations += g_allocations.load() - bareBefore;
        ++steps;
    }
    state.counters["effects_us_per_step"] = withSeconds / static_cast<double>(steps) * 1e6;
    state.counters["bare_us_per_step"] = withoutSeconds / static_cast<double>(steps) * 1e6;
    state.counters["ratio"] = withoutSeconds > 0 ? withSeconds / withoutSeconds : 0;
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
    // What the step allocates without effects (the engine's own frame), what the effects add to it, and the
    // landings that made effects.
    state.counters["bare_allocs_per_step"] =
        static_cast<double>(bareAllocations) / static_cast<double>(steps);
    state.counters["effects_allocs_per_step"] =
        static_cast<double>(allocations - bareAllocations) / static_cast<double>(steps);
    state.counters["landings_per_step"] =
        static_cast<double>(bottles.landings - landingsBefore) / static_cast<double>(steps);
}
BENCHMARK(KnockStepVersusBareStep)->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
