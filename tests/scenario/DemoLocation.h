#pragma once
// The demo location in-process, as the executable would start it: the game's content, a data folder of the
// test's own, the log captured, and the run that boots the menu and carries the player to the location.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/input/InputManager.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/SceneManager.h"
#include "game/composition/GameContent.h"
#include "game/composition/GameRun.h"
#include "game/player/Player.h"
#include "support/TempFolder.h"

namespace hush_test {

class DemoLocation : public ::testing::Test {
protected:
    DemoLocation() {
        CompositeRoot::RegisterGameContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/content");
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        input.Configure("Input/Default");
    }
    ~DemoLocation() override {
        run.reset();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    }

    // A new game on the demo location, or the saved run when `continueSaved` and there is one. With
    // `settle` it steps on until the start cutscene has let the player go (at most 5 s); a test that plays
    // the demo's script starts it at once, as the executable does.
    void StartRun(bool continueSaved, bool settle = true) {
        run = std::make_unique<CompositeRoot::GameRun>(app, scenes, input);
        run->Boot();
        if (continueSaved) {
            run->ContinueOrStart();
        } else {
            run->StartNewGame();
        }
        if (!settle) return;
        auto player = run->SceneContainer()->TryResolve<MainGame::Character::Player>();
        for (int i = 0; player && player->Locked() && i < 300; ++i) app.StepFrames(1);
    }

    void StepSeconds(double seconds) { app.StepFrames(static_cast<int>(seconds * 60 + 0.5)); }
    // Steps until `done` holds, for at most `seconds`; whether it held.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (done()) return true;
            app.StepFrames(1);
        }
        return done();
    }

    TempDataFolder folder;
    engine::LogCapture log;
    engine::Application app;
    engine::SceneManager scenes{app};
    engine::InputManager input{app};
    std::unique_ptr<CompositeRoot::GameRun> run;
};

}  // namespace hush_test
