/*
 * Checks how a plot record of five location states is written to JSON text and read back. States
 * are stored as numbers, so their numeric values are part of the save format. Loading doubles as a
 * reset: a text that cannot be used puts the locations back to their start instead of keeping old
 * states or a partial mix.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/game_state/Plot.h"

using namespace MainGame::States::GameProgress;

namespace {

TEST(Plot, WritesTheFiveStatesAsNumbers) {
    engine::LogCapture log;
    Plot plot;
    plot.SetFarmState(FarmState::YsolAbduct);
    plot.SetLairState(LairState::Default);
    plot.SetCircusState(CircusState::End);

    // A number has meaning only within its location: 1 is Default for the lair but End for the
    // circus.
    EXPECT_EQ(plot.GetSerializedData(),
              R"({"Data":{"FarmState":2,"LairState":1,"SewerageState":0,"ForestState":0,"CircusState":1}})");
    EXPECT_TRUE(log.Contains("Save plot in file"));

    plot.Clear();
    EXPECT_EQ(plot.FarmState(), FarmState::Start);
    EXPECT_EQ(plot.CircusState(), CircusState::Default);
}

TEST(Plot, ANonEmptyTextLoadsAndNothingResetsEveryLocation) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        bool loaded;
        FarmState farm;
        SewerageState sewerage;
    };
    // An object without Data succeeds and still resets. In the last case 7 names no sewerage
    // state, so the whole load fails and even the valid farm value 1 is dropped for Start.
    const Case cases[] = {
        {"missing", std::nullopt, false, FarmState::Start, SewerageState::Start},
        {"empty", "", false, FarmState::Start, SewerageState::Start},
        {"without Data", "{}", true, FarmState::Start, SewerageState::Start},
        {"saved states",
         R"({"Data":{"FarmState":3,"LairState":0,"SewerageState":1,"ForestState":0,"CircusState":1}})", true,
         FarmState::End, SewerageState::Default},
        {"malformed", R"({"Data":{"FarmState":)", false, FarmState::Start, SewerageState::Start},
        {"a number naming no state",
         R"({"Data":{"FarmState":1,"LairState":0,"SewerageState":7,"ForestState":0,"CircusState":0}})", false,
         FarmState::Start, SewerageState::Start},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Plot plot;
        // Both states are moved off Start first, so finding Start later proves a reset.
        plot.SetFarmState(FarmState::Default);
        plot.SetSewerageState(SewerageState::Default);

        EXPECT_EQ(plot.TryDeserialize(c.text), c.loaded);
        EXPECT_EQ(plot.FarmState(), c.farm);
        EXPECT_EQ(plot.SewerageState(), c.sewerage);
    }
}

}  // namespace
