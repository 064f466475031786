/*
 * Checks the text record that saves and restores the backpack's counters. Clear gives a model
 * three counters at zero, AddItems raises one of them, and GetSerializedData writes the result as
 * JSON that TryDeserialize reads into another model.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/items/BackpackModel.h"

using MainGame::Items::BackpackItemType;
using MainGame::Items::BackpackModel;

TEST(BackpackModel, RecordIsTheCountersByTypeNumber) {
    BackpackModel model;
    model.Clear();
    EXPECT_EQ(model.GetSerializedData(),
              R"({"Data":[{"Type":0,"Count":0},{"Type":1,"Count":0},{"Type":2,"Count":0}]})");

    // The backpack holds the counter objects themselves.
    auto spray = model.GetItem(BackpackItemType::SleepingSpray);
    // spray was fetched before the add, so it reads 3 only if AddItems changes that counter in
    // place; a replaced counter would leave it at 0.
    model.AddItems(BackpackItemType::SleepingSpray, 3);
    EXPECT_EQ(spray->Count, 3);

    const std::string text = model.GetSerializedData();
    BackpackModel loaded;
    ASSERT_TRUE(loaded.TryDeserialize(text));
    EXPECT_EQ(loaded.GetItem(BackpackItemType::SleepingSpray)->Count, 3);
    EXPECT_EQ(loaded.GetSerializedData(), text);
}

TEST(BackpackModel, LoadResults) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        bool loaded;
        const char* saved;  // the text written back after a successful load
    };
    // In the last case kind 2 comes twice: the later count 1 replaces 4 but keeps the first place,
    // and the absent kinds 0 and 1 follow with zero.
    const Case cases[] = {
        {"missing", std::nullopt, false, nullptr},
        {"empty", "", false, nullptr},
        {"without Data", "{}", false, nullptr},
        {"null Data", R"({"Data":null})", false, nullptr},
        {"three counters", R"({"Data":[{"Type":0,"Count":2},{"Type":1,"Count":0},{"Type":2,"Count":5}]})",
         true, R"({"Data":[{"Type":0,"Count":2},{"Type":1,"Count":0},{"Type":2,"Count":5}]})"},
        {"repeated and missing kinds", R"({"Data":[{"Type":2,"Count":4},{"Type":2,"Count":1}]})", true,
         R"({"Data":[{"Type":2,"Count":1},{"Type":0,"Count":0},{"Type":1,"Count":0}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BackpackModel model;
        EXPECT_EQ(model.TryDeserialize(c.text), c.loaded);
        // A failed load has no text to compare, so its saved is null.
        if (c.saved) {
            EXPECT_EQ(model.GetSerializedData(), c.saved);
        }
    }
}

TEST(BackpackModel, AddingToAnUnknownKindIsLogged) {
    engine::LogCapture log;
    BackpackModel model;
    model.Clear();
    // The cast makes a number outside the three kinds; the add must log one error and carry on.
    model.AddItems(static_cast<BackpackItemType>(7), 2);
    EXPECT_TRUE(log.Contains("Item with type 7 was not found"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
}
