/*
 * Checks how StatesExtension saves, loads and clears its flags. Three of them go into a JSON
 * record under "Data", written by GetSerializedData and read back by TryDeserialize; the pause and
 * long-time flags are not part of it. A failed load still resets the saved flags, and Clear resets
 * every flag except AdsPhrasePlayed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/ui/feedback/StatesExtension.h"

using MainGame::StatesExtension;

TEST(StatesExtension, RecordWrapsTheThreeKeptFlagsInOrder) {
    StatesExtension states;
    EXPECT_EQ(states.GetSerializedData(),
              R"({"Data":{"AdsPhraseReady":false,"AdsPhrasePlayed":false,"LastLifePlayed":false}})");
    states.SetAdsPhrasePlayed(true);
    const std::string text = states.GetSerializedData();
    EXPECT_EQ(text, R"({"Data":{"AdsPhraseReady":false,"AdsPhrasePlayed":true,"LastLifePlayed":false}})");

    StatesExtension loaded;
    ASSERT_TRUE(loaded.TryDeserialize(text));
    EXPECT_TRUE(loaded.AdsPhrasePlayed());
    // Writing the loaded object again gives the same text, so no flag was lost or swapped.
    EXPECT_EQ(loaded.GetSerializedData(), text);
}

TEST(StatesExtension, LoadResults) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        bool loaded;
        bool lastLifePlayed;
    };
    // The unreadable row holds the number 1 where a boolean belongs; it is not converted, and the
    // load fails.
    const Case cases[] = {
        {"missing", std::nullopt, false, false},
        {"empty", "", false, false},
        {"unreadable", R"({"Data":{"LastLifePlayed":1}})", false, false},
        {"saved", R"({"Data":{"AdsPhraseReady":false,"AdsPhrasePlayed":false,"LastLifePlayed":true}})", true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        StatesExtension states;
        // Starts as the opposite of the expected value, so each load has to change it. In the
        // missing row it goes from true to false although nothing was read.
        states.SetLastLifePlayed(!c.lastLifePlayed);
        states.SetAdsPhraseReady(true);
        states.SetPauseWaitPlayed(true);
        EXPECT_EQ(states.TryDeserialize(c.text), c.loaded);
        EXPECT_EQ(states.LastLifePlayed(), c.lastLifePlayed);
        EXPECT_FALSE(states.AdsPhraseReady());
        EXPECT_TRUE(states.PauseWaitPlayed());  // a launch-only flag: loading leaves it
    }
}

TEST(StatesExtension, NewGameForgetsAllButTheAdRemark) {
    StatesExtension states;
    // All seven flags are set first, so each one found false below was reset by Clear.
    states.SetAdsPhraseReady(true);
    states.SetAdsPhrasePlayed(true);
    states.SetLastLifePlayed(true);
    states.SetPauseWaitReady(true);
    states.SetPauseWaitPlayed(true);
    states.SetLongTimeReady(true);
    states.SetLongTimePlayed(true);
    states.Clear();
    EXPECT_TRUE(states.AdsPhrasePlayed());
    EXPECT_FALSE(states.AdsPhraseReady() || states.LastLifePlayed() || states.PauseWaitReady() ||
                 states.PauseWaitPlayed() || states.LongTimeReady() || states.LongTimePlayed());
}
