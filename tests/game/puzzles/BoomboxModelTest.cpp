/*
 * Checks how the boombox keeps its collection of tapes and turns it into save text and back. The
 * model is built on a fixed set of tapes, and only members of that set can be activated. Selecting
 * the next tape moves an index through the active ones, and the save text holds their ids in order
 * of activation plus that index. Ids alone identify a tape, both when loading and when activating.
 * The tests call Clear on a new model before activating or loading anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "game/puzzles/BoomboxModel.h"

using MainGame::Puzzles::BoomboxModel;
using MainGame::Puzzles::TapeConfig;

namespace {

// Makes new objects on each call, so a test that compares tapes by pointer has to keep the list it
// passed to the model.
std::vector<std::shared_ptr<const TapeConfig>> Tapes() {
    return {std::make_shared<TapeConfig>(TapeConfig{nullptr, "a"}),
            std::make_shared<TapeConfig>(TapeConfig{nullptr, "b"}),
            std::make_shared<TapeConfig>(TapeConfig{nullptr, "c"})};
}

}  // namespace

TEST(BoomboxModel, RecordIsTheTapeIdsThenTheLastPlayedIndex) {
    const auto tapes = Tapes();
    BoomboxModel model(tapes);
    model.Clear();
    EXPECT_EQ(model.GetSerializedData(), R"({"ActiveTapes":[],"CurrentTapeIndex":-1})");

    model.ActivateTape(tapes[0]);
    model.ActivateTape(tapes[1]);
    model.ActivateTape(tapes[0]);  // already in the collection
    // The index starts at -1, meaning nothing played yet, so the first selection moves it to 0,
    // which is tape "a".
    EXPECT_EQ(model.SelectNextTape()->Id, "a");
    const std::string text = model.GetSerializedData();
    EXPECT_EQ(text, R"({"ActiveTapes":["a","b"],"CurrentTapeIndex":0})");

    BoomboxModel loaded(tapes);
    ASSERT_TRUE(loaded.TryDeserialize(text));
    EXPECT_EQ(loaded.GetSerializedData(), text);
    // The loaded index is 0, so the next tape is 1, "b"; after the last one the selection wraps
    // round to "a".
    EXPECT_EQ(loaded.SelectNextTape()->Id, "b");
    EXPECT_EQ(loaded.SelectNextTape()->Id, "a");
}

// Missing or empty text fails without an error in the log. An unknown id stops the load where it
// stands: "a" was already added, "gone" fails and "b" is never reached, which leaves one tape.
TEST(BoomboxModel, LoadResults) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        bool loaded;
        std::size_t tapes;
        const char* error;
    };
    const Case cases[] = {
        {"missing", std::nullopt, false, 0, nullptr},
        {"empty", "", false, 0, nullptr},
        {"two tapes", R"({"ActiveTapes":["c","a"],"CurrentTapeIndex":1})", true, 2, nullptr},
        {"a tape that no longer exists", R"({"ActiveTapes":["a","gone","b"],"CurrentTapeIndex":1})", false, 1,
         "Tape config gone could not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        BoomboxModel model(Tapes());
        model.Clear();
        EXPECT_EQ(model.TryDeserialize(c.text), c.loaded);
        EXPECT_EQ(model.ActiveTapes().size(), c.tapes);
        if (c.error) {
            EXPECT_EQ(log.Messages(engine::LogType::Error), std::vector<std::string>{c.error});
        } else {
            EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
        }
    }
}

TEST(BoomboxModel, TwoTapesWithOneIdAreRefused) {
    auto tapes = Tapes();
    tapes.push_back(std::make_shared<TapeConfig>(TapeConfig{nullptr, "b"}));
    // Ids are the keys for loading, so a repeated one is refused at construction.
    EXPECT_THROW(BoomboxModel{tapes}, engine::ArgumentException);
}

TEST(BoomboxModel, OnlyTapesOfTheSetJoinAndTapesAreTheSameByTheirId) {
    const auto tapes = Tapes();
    BoomboxModel model(tapes);
    model.Clear();
    engine::LogCapture log;
    // Saved, it would make every later load fail and clear the whole progress.
    EXPECT_FALSE(model.ActivateTape(std::make_shared<TapeConfig>(TapeConfig{nullptr, "stray"})));
    EXPECT_EQ(log.Messages(engine::LogType::Error),
              std::vector<std::string>{"Tape config stray could not found"});
    EXPECT_FALSE(model.HasActiveTape());

    EXPECT_TRUE(model.ActivateTape(tapes[1]));
    // Activating a copy succeeds but adds nothing; the first object is the one that stays.
    EXPECT_TRUE(
        model.ActivateTape(std::make_shared<TapeConfig>(TapeConfig{nullptr, "b"})));  // another copy of b
    ASSERT_EQ(model.ActiveTapes().size(), 1u);
    EXPECT_EQ(model.ActiveTapes()[0], tapes[1]);
    EXPECT_EQ(model.GetSerializedData(), R"({"ActiveTapes":["b"],"CurrentTapeIndex":-1})");
}

TEST(TapeConfig, RefreshIdGivesANewGuidText) {
    TapeConfig tape{nullptr, "old"};
    tape.RefreshId();
    const std::string first = tape.Id;
    // Lower-case hex digits in groups of 8, 4, 4, 4 and 12.
    EXPECT_TRUE(
        std::regex_match(first, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << first;
    tape.RefreshId();
    EXPECT_NE(tape.Id, first);
}
