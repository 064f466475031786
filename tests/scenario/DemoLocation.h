#pragma once
// The demo location in-process, as the executable would start it: the game's content, a data folder of the
// test's own, the log captured, and the run that boots the menu and carries the player to the location.

#include <gtest/gtest.h>

#include <memory>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/InputManager.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/SceneManager.h"
#include "game/composition/GameContent.h"
#include "game/composition/GameRun.h"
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

    // A new game on the demo location, or the saved run when `continueSaved` and there is one.
    void StartRun(bool continueSaved) {
        run = std::make_unique<CompositeRoot::GameRun>(app, scenes, input);
        run->Boot();
        if (continueSaved) {
            run->ContinueOrStart();
        } else {
            run->StartNewGame();
        }
    }

    TempDataFolder folder;
    engine::LogCapture log;
    engine::Application app;
    engine::SceneManager scenes{app};
    engine::InputManager input{app};
    std::unique_ptr<CompositeRoot::GameRun> run;
};

}  // namespace hush_test
