/*
 * Pins the JSON text of recorded poses and the rules for loading it. Poses go in through
 * SetPosition, come back singly through TryGetPosition or together as one string, and a load
 * replaces whatever was recorded. The two literals below serve both tests, as expected output in
 * one and as input that must be written back unchanged in the other.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/game_state/save/TransportableTracking.h"

using MainGame::Serialization::EntityPosition;
using MainGame::Serialization::TransportableTracking;

namespace {

const std::string kCrate =
    R"({"Position":{"Position":{"x":1.5,"y":0.0,"z":-3.0},"Rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0}},)"
    R"("Id":"crate"})";
// Its four equal rotation components read the same in either order, so the crate is what fixes
// that order.
const std::string kBoard =
    R"({"Position":{"Position":{"x":0.0,"y":2.0,"z":0.0},"Rotation":{"x":0.5,"y":0.5,"z":0.5,"w":0.5}},)"
    R"("Id":"board"})";

TEST(TransportableTracking, WritesOnePosePerIdInFirstRecordedOrder) {
    engine::LogCapture log;
    TransportableTracking tracking;
    tracking.SetPosition(EntityPosition({9, 9, 9}, {1, 0, 0, 0}, "crate"));
    tracking.SetPosition(EntityPosition({0, 2, 0}, {0.5f, 0.5f, 0.5f, 0.5f}, "board"));
    // The rotation is given with w first: {1, 0, 0, 0} is written as x 0, y 0, z 0, w 1. This pose
    // also replaces the {9, 9, 9} one in crate's first slot, ahead of board.
    tracking.SetPosition(EntityPosition({1.5f, 0, -3}, {1, 0, 0, 0}, "crate"));

    EXPECT_EQ(tracking.GetSerializedData(), R"({"Data":[)" + kCrate + "," + kBoard + "]}");
    EXPECT_TRUE(log.Contains("Save transportables in file"));
    EntityPosition position;
    ASSERT_TRUE(tracking.TryGetPosition("board", position));
    EXPECT_EQ(engine::Vector3(position.Position.Position), engine::Vector3(0, 2, 0));
    EXPECT_FALSE(tracking.TryGetPosition("barrel", position));

    tracking.Clear();
    EXPECT_EQ(tracking.GetSerializedData(), R"({"Data":[]})");
}

TEST(TransportableTracking, LoadsOnlyARecordWithData) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        bool loaded;
        std::string written;
    };
    const std::string saved = R"({"Data":[)" + kCrate + "," + kBoard + "]}";
    const Case cases[] = {
        {"missing", std::nullopt, false, R"({"Data":[]})"},
        {"empty", "", false, R"({"Data":[]})"},
        {"without Data", "{}", false, R"({"Data":[]})"},
        {"empty array", R"({"Data":[]})", true, R"({"Data":[]})"},
        {"saved poses", saved, true, saved},
        {"malformed", R"({"Data":[{"Id":)", false, R"({"Data":[]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        TransportableTracking tracking;
        // Must be gone even when the load returns false, which tells a cleared collector from an
        // untouched one.
        tracking.SetPosition(EntityPosition({1, 1, 1}, {1, 0, 0, 0}, "old"));

        EXPECT_EQ(tracking.TryDeserialize(c.text), c.loaded);
        EXPECT_TRUE(log.Contains("Load transportables from file"));
        EXPECT_EQ(tracking.GetSerializedData(), c.written);
    }
}

}  // namespace
