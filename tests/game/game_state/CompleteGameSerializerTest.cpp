// The record of the difficulties the game was completed on: saved at once when it grows, read back on the
// next start, and a broken record reads as empty.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/game_state/save/CompleteGameSerializer.h"
#include "game/save/GeneralSerializationData.h"
#include "support/TempFolder.h"

namespace complete_game_test {
namespace {

using MainGame::Difficulty;
using MainGame::Serialization::CompleteGameSerializer;
using MainGame::Serialization::GeneralSerializationData;

TEST(CompleteGameSerializer, ListsEachDifficultyOnceInOrderAndWritesOnlyWhenItGrows) {
    hush_test::TempDataFolder folder;
    engine::LogCapture log;
    {
        // The scope ends the life of the first store and record, so the check after it can rely
        // only on what was saved to the folder.
        auto store = std::make_shared<GeneralSerializationData>();
        CompleteGameSerializer record(store);
        EXPECT_TRUE(record.Loaded());
        EXPECT_FALSE(record.IsComplete(Difficulty::Low));
        record.SaveDifficulty(Difficulty::Low);
        record.SaveDifficulty(Difficulty::Ghost);
        record.SaveDifficulty(Difficulty::Low);
        // The list keeps the order of saving, and the second Low adds no entry.
        EXPECT_EQ(store->GetData("CompleteGame"), std::optional<std::string>(R"({"Data":["Low","Ghost"]})"));
        const auto messages = log.Messages();
        // Three calls but two saves: the repeated Low does not grow the record, so it must not
        // write again.
        EXPECT_EQ(std::count(messages.begin(), messages.end(), "Save game"), 2);
        record.Dispose();
    }
    // A new store over the same folder. Finding Low and Ghost here proves that SaveDifficulty
    // itself reached the disk, since the test never asks the store to save.
    CompleteGameSerializer reloaded(std::make_shared<GeneralSerializationData>());
    EXPECT_TRUE(reloaded.IsComplete(Difficulty::Low));
    EXPECT_TRUE(reloaded.IsComplete(Difficulty::Ghost));
    EXPECT_FALSE(reloaded.IsComplete(Difficulty::Hard));
}

TEST(CompleteGameSerializer, ReadsWhatTheStoreHoldsAndFollowsItsLaterLoads) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        bool hard;
        bool error;  // a text that does not read is logged as an error
    };
    // Missing text, empty text and an object without Data count as an empty record and stay quiet.
    // Text that breaks off, a Data that is no list, or a bare word also give an empty record, but
    // with one logged error.
    const Case cases[] = {
        {"nothing stored", std::nullopt, false, false},
        {"empty", "", false, false},
        {"without Data", "{}", false, false},
        {"Hard", R"({"Data":["Hard"]})", true, false},
        {"unreadable", R"({"Data":[)", false, true},
        {"not a list", R"({"Data":3})", false, true},
        {"not JSON", "Hard", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hush_test::TempDataFolder folder;
        engine::LogCapture log;
        auto store = std::make_shared<GeneralSerializationData>();
        // The text must be in the store before the record is built, because the first check
        // expects the constructor to have read it.
        if (c.text) store->SetData("CompleteGame", *c.text);
        CompleteGameSerializer record(store);
        EXPECT_EQ(record.IsComplete(Difficulty::Hard), c.hard);
        EXPECT_EQ(log.Count(engine::LogType::Error), c.error ? 1u : 0u);

        int loads = 0;
        (void)record.OnLoaded.Subscribe([&] { ++loads; });
        store->SetData("CompleteGame", R"({"Data":["Medium"]})");
        // Raises the store's load event by hand. The record must read again and raise its own
        // OnLoaded once, also after a first text that did not read.
        store->OnDataLoaded.Invoke();
        EXPECT_EQ(loads, 1);
        EXPECT_TRUE(record.IsComplete(Difficulty::Medium));
        // A load replaces the list and does not merge into it: in the "Hard" case the earlier
        // entry must be gone.
        EXPECT_FALSE(record.IsComplete(Difficulty::Hard));
    }
}

}  // namespace
}  // namespace complete_game_test
