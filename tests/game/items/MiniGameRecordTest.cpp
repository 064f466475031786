/*
 * Checks how a best score travels between a record and the state store. A record reads its score
 * from the store when built and again when the store reports a load, and saving writes JSON only
 * when the score beats the best so far. The temporary data folder has to exist before the first
 * store is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/items/MiniGameRecord.h"
#include "game/save/GeneralSerializationData.h"
#include "support/TempFolder.h"

using MainGame::Items::MiniGameRecord;
using MainGame::Serialization::GeneralSerializationData;

namespace {

// The state file as a fresh start reads it.
std::shared_ptr<GeneralSerializationData> ReadStore() {
    // Each call builds a new store, so a value seen in a second one has come through the saved
    // state and not through memory.
    return std::make_shared<GeneralSerializationData>();
}

}  // namespace

TEST(MiniGameRecord, SavesItselfUnderEggGameOnlyWhenTheBestRises) {
    hush_test::TempDataFolder folder;
    engine::LogCapture log;
    {
        auto store = ReadStore();
        MiniGameRecord record(store);
        EXPECT_EQ(record.LastScore(), 0);
        record.Save(5);
        EXPECT_EQ(store->GetData("EggGame"), std::optional<std::string>(R"({"Score":5})"));
        // The record is kept under "EggGame" and nothing appears under "MiniGame".
        EXPECT_FALSE(store->GetData("MiniGame").has_value());
        record.Save(3);  // below the best: nothing written
        EXPECT_EQ(record.LastScore(), 5);
        record.Dispose();
    }
    auto store = ReadStore();
    EXPECT_EQ(store->GetData("EggGame"), std::optional<std::string>(R"({"Score":5})"));
    MiniGameRecord reloaded(store);
    EXPECT_EQ(reloaded.LastScore(), 5);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST(MiniGameRecord, LoadsWhatTheStoreHolds) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        int score;
    };
    const Case cases[] = {
        {"nothing stored", std::nullopt, 0}, {"empty", "", 0},
        {"without Score", "{}", 0},          {"a score", R"({"Score":7})", 7},
        {"unreadable", "{\"Score\":", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hush_test::TempDataFolder folder;
        engine::LogCapture log;
        auto store = ReadStore();
        // The text is set before the record is built, so its constructor does the load. The
        // nullopt case leaves the key absent, unlike the empty text.
        if (c.text) store->SetData("EggGame", *c.text);
        MiniGameRecord record(store);
        EXPECT_EQ(record.LastScore(), c.score);
        // Absent, empty and broken text all count as handled: the result is true and the score
        // simply stays 0.
        EXPECT_TRUE(record.TryDeserialize(c.text));
        // A later load of the store is followed too.
        store->SetData("EggGame", R"({"Score":9})");
        store->OnDataLoaded.Invoke();
        EXPECT_EQ(record.LastScore(), 9);
    }
}
