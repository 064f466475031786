/*
 * Pins the JSON text of a collector of id and state pairs, and its rules for reading such a text
 * back. Both tests compare the whole written string, so key names, order and spacing count. A load
 * is judged by its return value, by what the collector writes afterwards and by its first log
 * line.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/game_state/save/StateSerializer.h"

using MainGame::Serialization::StateData;
using MainGame::Serialization::StateSerializer;

namespace {

TEST(StateSerializer, WritesOneStatePerIdInFirstRecordedOrder) {
    StateSerializer states;
    states.SetData({"door-1", "Open"});
    states.SetData({"bin", "Disposed"});
    // Replaces Open in the first slot, so door-1 still comes before bin and appears once.
    states.SetData({"door-1", "Locked"});

    EXPECT_EQ(states.GetSerializedData(),
              R"({"Data":[{"Id":"door-1","State":"Locked"},{"Id":"bin","State":"Disposed"}]})");
    StateData data;
    EXPECT_TRUE(states.TryGetData("door-1", data));
    EXPECT_EQ(data, (StateData{"door-1", "Locked"}));
    // data still holds door-1 from the hit above, so a miss must reset the output, not merely
    // leave it alone.
    EXPECT_FALSE(states.TryGetData("chest", data));
    EXPECT_EQ(data, StateData{});

    states.Clear();
    EXPECT_EQ(states.GetSerializedData(), R"({"Data":[]})");
}

TEST(StateSerializer, LoadsOnlyARecordWithData) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        bool loaded;
        std::string written;  // what the collector holds afterwards
    };
    const std::string saved =
        R"({"Data":[{"Id":"door-1","State":"Locked"},{"Id":"bin","State":"Disposed"}]})";
    const Case cases[] = {
        {"missing", std::nullopt, false, R"({"Data":[]})"},
        {"empty", "", false, R"({"Data":[]})"},
        {"without Data", "{}", false, R"({"Data":[]})"},
        {"empty array", R"({"Data":[]})", true, R"({"Data":[]})"},
        {"saved states", saved, true, saved},
        {"one id twice", R"({"Data":[{"Id":"a","State":"Open"},{"Id":"a","State":"Closed"}]})", true,
         R"({"Data":[{"Id":"a","State":"Closed"}]})"},
        {"malformed", R"({"Data":[)", false, R"({"Data":[]})"},
        {"state as number", R"({"Data":[{"Id":"a","State":2}]})", false, R"({"Data":[]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        StateSerializer states;
        // Seeded so that a refused load shows up as an emptied collector: "old" must be gone in
        // every case, even for a missing text.
        states.SetData({"old", "Open"});

        EXPECT_EQ(states.TryDeserialize(c.text), c.loaded);
        EXPECT_EQ(states.GetSerializedData(), c.written);
        EXPECT_EQ(log.Messages().front(), "Load states from file");
    }
}

}  // namespace
