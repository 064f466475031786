#pragma once
// The smallest world a game test needs: an Application stepped by hand at a fixed 1/60 s, its scenes, a
// project container, a private data folder and a capture of the log.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneManager.h"
#include "support/TempFolder.h"

namespace hush_test {

class World {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    World() = default;
    ~World() { container.reset(); }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void Step(int frames = 1) { app.StepFrames(frames, kFrame); }
    void StepSeconds(double seconds) { app.StepSeconds(seconds, kFrame); }
    [[nodiscard]] std::vector<std::string> Log() const { return log.Messages(); }
    engine::Scene& Scene() { return scenes.ActiveScene(); }

    TempDataFolder data;
    engine::LogCapture log;
    engine::Application app;
    engine::SceneManager scenes{app};
    std::unique_ptr<engine::Container> container = std::make_unique<engine::Container>();
};

}  // namespace hush_test
