// The cost of a frame of the demo location, each against its own floor in the same run:
// - windowed (under a display, Xvfb in CI): the 3D pass and the 2D overlay of the loaded location against a
//   frame that only clears the screen, reported as milliseconds per frame and their ratio;
// - headless: the Application's whole frame (game logic, physics, animation, audio clock) against the same
//   scene's bare physics step, as milliseconds and their ratio.
// Without a display the windowed case is skipped with the reason.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/InputManager.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/window/FrontEnd.h"
#include "engine/window/gl/GlRenderer.h"
#include "engine/window/ui/UiOverlay.h"
#include "game/composition/GameContent.h"
#include "game/composition/GameRun.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A new game on the demo location in a data folder of its own, the log kept quiet.
struct Demo {
    Demo() {
        engine::Log::SetStandardErrorEnabled(false);
        folder = std::filesystem::temp_directory_path() / ("hush-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::DataFolder::Set(folder);
        engine::Content::SetRoot(HUSH_CONTENT_DIR);
        CompositeRoot::RegisterGameContent();
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        input.Configure("Input/Default");
        run = std::make_unique<CompositeRoot::GameRun>(app, scenes, input);
        run->Boot();
        run->StartNewGame();
        app.StepFrames(60);  // past the level's start
    }
    ~Demo() {
        run.reset();
        engine::DataFolder::Set({});
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    engine::Application app;
    engine::SceneManager scenes{app};
    engine::InputManager input{app};
    std::unique_ptr<CompositeRoot::GameRun> run;
};

template <class F>
double MillisecondsPer(int repeats, F&& work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) work();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / repeats;
}

void WindowedFrameVersusClear(benchmark::State& state) {
    if (!engine::DisplayAvailable()) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    Demo demo;
    engine::FrontEnd front(demo.app, demo.scenes, demo.input);
    std::string error;
    engine::Window::Settings window;
    window.hidden = true;
    window.vsync = false;
    if (!front.Open(window, {}, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto renderer = std::make_shared<engine::GlRenderer>();
    auto overlay = std::make_shared<engine::UiOverlay>();
    if (!renderer->Initialize() || !overlay->Initialize()) {
        state.SkipWithError("the drawers did not start");
        return;
    }
    const int width = window.width;
    const int height = window.height;
    auto clear = [] {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFinish();
    };
    auto draw = [&] {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        renderer->Draw(demo.scenes, width, height);
        overlay->Draw(demo.scenes, width, height);
        glFinish();
    };
    draw();  // buffers and text made once
    double drawn = 0;
    double cleared = 0;
    for (auto _ : state) {
        drawn = MillisecondsPer(20, draw);
        cleared = MillisecondsPer(20, clear);
    }
    state.counters["frame_ms"] = drawn;
    state.counters["clear_ms"] = cleared;
    state.counters["ratio"] = cleared > 0 ? drawn / cleared : 0;
}
BENCHMARK(WindowedFrameVersusClear)->Iterations(5)->Unit(benchmark::kMillisecond);

void HeadlessFrameVersusPhysicsStep(benchmark::State& state) {
    Demo demo;
    auto& world = engine::PhysicsWorld::Of(demo.app);
    double frame = 0;
    double physics = 0;
    for (auto _ : state) {
        frame = MillisecondsPer(60, [&] { demo.app.Step(kFrame); });
        physics = MillisecondsPer(60, [&] { world.SimulateStep(static_cast<float>(kFrame)); });
    }
    state.counters["frame_ms"] = frame;
    state.counters["physics_ms"] = physics;
    state.counters["ratio"] = physics > 0 ? frame / physics : 0;
}
BENCHMARK(HeadlessFrameVersusPhysicsStep)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
