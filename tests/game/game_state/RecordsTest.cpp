// The best clear time per difficulty: kept and written at once only when it improves, read back on the next
// start, and a broken record reads as empty.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/game_state/Records.h"
#include "game/save/GeneralSerializationData.h"
#include "support/TempFolder.h"

namespace records_test {
namespace {

using MainGame::Difficulty;
using MainGame::GameTime;
using MainGame::Records;
using MainGame::Serialization::GeneralSerializationData;

// Turns a failed lookup into nullopt, so a test can compare a time or its absence in one
// expression. It also checks that the record found carries the difficulty asked for.
std::optional<float> BestTime(const Records& records, Difficulty difficulty) {
    GameTime record;
    if (!records.TryGetValue(difficulty, record)) return std::nullopt;
    EXPECT_EQ(record.Difficulty, difficulty);
    return record.CleanTime;
}

TEST(Records, KeepsTheShortestTimePerDifficultyAndWritesOnlyWhenItImproves) {
    hush_test::TempDataFolder folder;
    engine::LogCapture log;
    {
        // The store and the records live only in this inner scope while the folder outlives it, so
        // what is read back further down has to come from disk.
        auto store = std::make_shared<GeneralSerializationData>();
        Records records(store);
        records.SetRecord(100, Difficulty::Hard);  // a first completion always makes a record
        records.SetRecord(90.5f, Difficulty::Low);
        records.SetRecord(80, Difficulty::Hard);
        records.SetRecord(80, Difficulty::Hard);  // equal: kept, not written
        records.SetRecord(120, Difficulty::Hard);
        // A replaced record keeps its place; the difficulty is written as its number.
        EXPECT_EQ(store->GetData("Records"),
                  std::optional<std::string>(
                      R"({"Data":[{"CleanTime":80.0,"Difficulty":3},{"CleanTime":90.5,"Difficulty":1}]})"));
        const auto messages = log.Messages();
        // Five calls give three saves: 100, 90.5 and the first 80 are written, while the equal 80
        // and the slower 120 are not.
        EXPECT_EQ(std::count(messages.begin(), messages.end(), "Save game"), 3);
        records.Dispose();
    }
    Records reloaded(std::make_shared<GeneralSerializationData>());
    EXPECT_EQ(BestTime(reloaded, Difficulty::Hard), 80.0f);
    EXPECT_EQ(BestTime(reloaded, Difficulty::Low), 90.5f);
    // Medium never received a time, so it must stay absent and not read as zero.
    EXPECT_EQ(BestTime(reloaded, Difficulty::Medium), std::nullopt);
}

TEST(Records, ReadsWhatTheStoreHoldsAndFollowsItsLaterLoads) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        std::optional<float> hard;
        bool error;
    };
    // A missing, empty, Data-less or null-Data text simply means no records and logs no error. A
    // broken text, or one naming a difficulty twice, logs one error and yields nothing: 61.5 and
    // 50.0 for Hard are not settled in favour of the shorter time.
    const Case cases[] = {
        {"nothing stored", std::nullopt, std::nullopt, false},
        {"empty", "", std::nullopt, false},
        {"without Data", "{}", std::nullopt, false},
        {"null Data", R"({"Data":null})", std::nullopt, false},
        {"Hard", R"({"Data":[{"CleanTime":61.5,"Difficulty":3}]})", 61.5f, false},
        {"one difficulty twice",
         R"({"Data":[{"CleanTime":61.5,"Difficulty":3},{"CleanTime":50.0,"Difficulty":3}]})", std::nullopt,
         true},
        {"not JSON", "best times", std::nullopt, true},
        {"unreadable", R"({"Data":[)", std::nullopt, true},
        {"not a list", R"({"Data":3})", std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hush_test::TempDataFolder folder;
        engine::LogCapture log;
        auto store = std::make_shared<GeneralSerializationData>();
        // The text goes into the store before Records is built, because the constructor already
        // reads it.
        if (c.text) store->SetData("Records", *c.text);
        Records records(store);
        EXPECT_EQ(BestTime(records, Difficulty::Hard), c.hard);
        EXPECT_EQ(log.Count(engine::LogType::Error), c.error ? 1u : 0u);
        // True even for the broken texts, so a bad record does not fail the load. The errors are
        // counted before this call, which keeps a second read out of the count.
        EXPECT_TRUE(records.TryDeserialize(c.text));

        store->SetData("Records", R"({"Data":[{"CleanTime":42.0,"Difficulty":2}]})");
        // The signal makes Records read the store again and replace what it held: Medium appears
        // with 42, and a Hard time from the case's own text is gone.
        store->OnDataLoaded.Invoke();
        EXPECT_EQ(BestTime(records, Difficulty::Medium), 42.0f);
        EXPECT_EQ(BestTime(records, Difficulty::Hard), std::nullopt);
        records.Dispose();
        store->SetData("Records", "");
        // After Dispose the signal must go unheard; reading the emptied text would remove the 42
        // for Medium.
        store->OnDataLoaded.Invoke();
        EXPECT_EQ(BestTime(records, Difficulty::Medium), 42.0f);
    }
}

}  // namespace
}  // namespace records_test
