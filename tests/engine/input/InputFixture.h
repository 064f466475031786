#pragma once
// An Application with its scenes and an input manager on the test input map (content/assets/Input/Test.json
// beside this file), stepped by hand.

#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/InputManager.h"
#include "engine/scene/SceneManager.h"

namespace input_test {

inline constexpr const char* kContentRoot = HUSH_SOURCE_DIR "/tests/engine/input/content";

class InputTest : public ::testing::Test {
protected:
    InputTest() {
        engine::Log::SetStandardErrorEnabled(false);
        engine::RegisterInputContent();
        engine::Content::SetRoot(kContentRoot);
        input.Configure("Input/Test");
    }

    ~InputTest() override { engine::Log::SetStandardErrorEnabled(true); }

    void Frame(int frames = 1) { app.StepFrames(frames, 1.0 / 60.0); }

    engine::LogCapture log;
    engine::Application app;
    engine::SceneManager scenes{app};
    engine::InputManager input{app};
    engine::Player& player = input.GetPlayer(0);
};

}  // namespace input_test
