/*
 * Checks how play time is stored, added up and counted per frame. ClearTimeCounter holds the total
 * and turns it into text and back. UpdateClearTime adds to that shared counter on each tick,
 * unless the pause or the ad callback holds it back. The frame test steps the application first,
 * because the tick counts the time of the current frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/game_state/ClearTimeCounter.h"
#include "game/game_state/Pause.h"
#include "game/game_state/UpdateClearTime.h"

using MainGame::ClearTimeCounter;
using MainGame::UpdateClearTime;

namespace {

TEST(ClearTimeCounter, SavesThePlayTimeAsANumber) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        bool loaded;
        float time;
    };
    const Case cases[] = {
        {"missing", std::nullopt, false, 0},    {"empty", "", false, 0},
        {"without Data", "{}", true, 0},        {"saved time", R"({"Data":754.25})", true, 754.25f},
        {"malformed", R"({"Data":)", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTimeCounter counter;
        // Starts from 30 so that a failed load shows: the counter must drop to 0 and not keep its
        // former time.
        counter.SetGameTime(30);

        EXPECT_EQ(counter.TryDeserialize(c.text), c.loaded);
        EXPECT_EQ(counter.GameTime(), c.time);
    }

    ClearTimeCounter counter;
    counter.SetGameTime(754.25f);
    EXPECT_EQ(counter.GetSerializedData(), R"({"Data":754.25})");
    counter.Clear();
    EXPECT_EQ(counter.GetSerializedData(), R"({"Data":0.0})");
}

TEST(ClearTimeCounter, AddsPlayTimeAndRefusesANegativeOne) {
    engine::LogCapture log;
    ClearTimeCounter counter;
    counter.AddTime(1.5f);
    counter.AddTime(0);
    // The refused call changes nothing, so the total stays 1.5, and it leaves the one error.
    // Adding 0 before it is allowed and logs no error.
    counter.AddTime(-1);
    EXPECT_EQ(counter.GameTime(), 1.5f);
    EXPECT_EQ(log.Messages(engine::LogType::Error), std::vector<std::string>{"Cant add negative time"});
}

TEST(ClearTimeCounter, CountsScaledFramesOnlyWhileUnpausedAndNoAdPlays) {
    engine::Application app;
    auto counter = std::make_shared<ClearTimeCounter>();
    auto pause = std::make_shared<CompositeRoot::Pause>();
    bool adPlaying = false;
    UpdateClearTime update(
        counter, [&] { return adPlaying; }, pause);
    const auto frame = [&] {
        app.Step(0.25);
        update.Tick();
    };

    frame();
    engine::Time::SetTimeScale(0.5f);
    frame();
    // Two steps of 0.25 seconds, the second at half speed: 0.25 + 0.125 = 0.375.
    EXPECT_FLOAT_EQ(counter->GameTime(), 0.375f);

    pause->SetPause();
    // With the scale at 1 the frame has time to count, so only the pause can explain why the total
    // stands still.
    engine::Time::SetTimeScale(1);  // a scene may run its clock while paused
    frame();
    pause->Unpause();
    adPlaying = true;
    frame();
    EXPECT_FLOAT_EQ(counter->GameTime(), 0.375f);

    adPlaying = false;
    frame();
    // One more full frame gives 0.375 + 0.25 = 0.625. The two frames held back are not made up for
    // later.
    EXPECT_FLOAT_EQ(counter->GameTime(), 0.625f);
}

}  // namespace
