// 10,000 rays per frame against a scene of 1,000 boxes: the engine's Physics::Raycast (layer mask, trigger
// choice, a RaycastHit per hit) against Bullet's own closest-hit rayTest on the same world, in the same
// run, reported as the cost per ray and their ratio (the goal is at most 1.2).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "engine/core/Application.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr int kBoxes = 1000;
constexpr int kRays = 10000;
constexpr float kRayLength = 30;

void RaycastVersusBullet(benchmark::State& state) {
    engine::Physics::ApplySettings(engine::PhysicsSettings{});
    engine::Application app;
    engine::SceneManager scenes(app);

    // Boxes of 0.5 to 3 m, turned every way, over a 100 x 10 x 100 m level.
    std::mt19937 random(20240601);
    std::uniform_real_distribution<float> across(-50, 50), height(0, 10), size(0.5f, 3), angle(0, 360);
    for (int i = 0; i < kBoxes; ++i) {
        engine::GameObject& object = scenes.ActiveScene().CreateGameObject("Box");
        object.transform().SetPositionAndRotation({across(random), height(random), across(random)},
                                                  engine::Rotation::Euler(angle(random), angle(random), 0));
        object.AddComponent<engine::BoxCollider>().SetSize({size(random), size(random), size(random)});
    }
    // Rays from inside the level, mostly level with the ground, as sight and interaction rays are.
    std::uniform_real_distribution<float> tilt(-0.3f, 0.3f);
    std::vector<engine::Vector3> origins(kRays), directions(kRays);
    for (int i = 0; i < kRays; ++i) {
        origins[i] = {across(random) * 0.8f, height(random), across(random) * 0.8f};
        const float yaw = angle(random) * engine::Deg2Rad;
        directions[i] = engine::Vector::Normalized({std::sin(yaw), tilt(random), std::cos(yaw)});
    }
    engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
    app.StepFrames(60);  // a second of play settles the broadphase's trees, as in a running level

    using Clock = std::chrono::steady_clock;
    double engineSeconds = 0, bulletSeconds = 0;
    long frames = 0, engineHits = 0, bulletHits = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        long hits = 0;
        for (int i = 0; i < kRays; ++i) {
            const auto hit = engine::Physics::Raycast(origins[i], directions[i], kRayLength);
            if (hit) ++hits;
            benchmark::DoNotOptimize(hit);
        }
        const auto t1 = Clock::now();
        const int native = world.NativeRaycastCount(origins.data(), directions.data(), kRays, kRayLength);
        const auto t2 = Clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        bulletSeconds += std::chrono::duration<double>(t2 - t1).count();
        engineHits += hits;
        bulletHits += native;
        ++frames;
    }
    state.counters["engine_ns_per_ray"] = engineSeconds / frames / kRays * 1e9;
    state.counters["bullet_ns_per_ray"] = bulletSeconds / frames / kRays * 1e9;
    state.counters["ratio"] = engineSeconds / bulletSeconds;
    state.counters["hits_per_frame"] = static_cast<double>(engineHits) / frames;
    // Both must see the same world: any difference in hits is a fault, not noise.
    state.counters["hit_difference"] = static_cast<double>(engineHits - bulletHits) / frames;
}

BENCHMARK(RaycastVersusBullet)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
