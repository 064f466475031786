/*
 * Pins down how the pipe game's model keeps one record per game id and turns the records into JSON
 * and back. Clear fills the records from the config, a successful TryDeserialize replaces them
 * with what the text holds, and a failed one leaves them as they were. TryGetGameData hands out a
 * pointer into the model, so edits made through it show up in the next serialised text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Exception.h"
#include "game/puzzles/PipesMiniGameModel.h"

using MainGame::Puzzles::PipesMiniGameConfig;
using MainGame::Puzzles::PipesMiniGameData;
using MainGame::Puzzles::PipesMiniGameIdentifier;
using MainGame::Puzzles::PipesMiniGameModel;
using MainGame::Puzzles::PressureType;

namespace {

// Medium and High appear as 1 and 2 in the expected texts below. Both games start in band 0, so
// the set is not complete after Clear.
std::shared_ptr<PipesMiniGameConfig> Config() {
    auto config = std::make_shared<PipesMiniGameConfig>();
    config->_identifiers = {
        std::make_shared<PipesMiniGameIdentifier>(PipesMiniGameIdentifier{"g1", PressureType::Medium}),
        std::make_shared<PipesMiniGameIdentifier>(PipesMiniGameIdentifier{"g2", PressureType::High})};
    return config;
}

}  // namespace

TEST(PipesMiniGameModel, RecordIsEveryGameByIdWithBandsAsNumbers) {
    PipesMiniGameModel model(Config());
    model.Clear();
    // Compared character by character, so the field order, the game order and the form 0.0 are
    // part of the format.
    EXPECT_EQ(model.GetSerializedData(),
              R"({"Data":[{"Guid":"g1","GameData":{"TargetPressureType":1,"PressureType":0,"Pressure":0.0}},)"
              R"({"Guid":"g2","GameData":{"TargetPressureType":2,"PressureType":0,"Pressure":0.0}}]})");
    EXPECT_FALSE(model.CheckComplete());

    // A running game changes the model's own data.
    PipesMiniGameData* data = nullptr;
    ASSERT_TRUE(model.TryGetGameData("g1", data));
    data->Pressure = 0.5f;
    data->PressureType = PressureType::Medium;
    const std::string text = model.GetSerializedData();
    EXPECT_EQ(text,
              R"({"Data":[{"Guid":"g1","GameData":{"TargetPressureType":1,"PressureType":1,"Pressure":0.5}},)"
              R"({"Guid":"g2","GameData":{"TargetPressureType":2,"PressureType":0,"Pressure":0.0}}]})");

    PipesMiniGameModel loaded(Config());
    // No Clear comes first, so a load has to work on a freshly built model.
    ASSERT_TRUE(loaded.TryDeserialize(text));
    EXPECT_EQ(loaded.GetSerializedData(), text);
    ASSERT_TRUE(loaded.TryGetGameData("g1", data));
    EXPECT_TRUE(data->IsComplete());
    // `data` still points at g1 here; a failed lookup must overwrite it with null.
    EXPECT_FALSE(loaded.TryGetGameData("g3", data));
    EXPECT_EQ(data, nullptr);
}

TEST(PipesMiniGameModel, LoadResults) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        bool loaded;
        bool hasG1;  // a failed load leaves the cleared games
    };
    // A missing or null Data is a failed load, while an empty list is a valid one with no games.
    // Loading replaces and does not merge: the last text names just g2, so g1 is gone although the
    // config lists it.
    const Case cases[] = {
        {"missing", std::nullopt, false, true},
        {"empty", "", false, true},
        {"without Data", "{}", false, true},
        {"null Data", R"({"Data":null})", false, true},
        {"no games", R"({"Data":[]})", true, false},
        {"only a later game",
         R"({"Data":[{"Guid":"g2","GameData":{"TargetPressureType":2,"PressureType":2,"Pressure":3.5}}]})",
         true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PipesMiniGameModel model(Config());
        model.Clear();
        EXPECT_EQ(model.TryDeserialize(c.text), c.loaded);
        PipesMiniGameData* data = nullptr;
        EXPECT_EQ(model.TryGetGameData("g1", data), c.hasG1);
    }
    // With no records there is nothing left incomplete, so the check passes.
    PipesMiniGameModel none(Config());
    ASSERT_TRUE(none.TryDeserialize(R"({"Data":[]})"));
    EXPECT_TRUE(none.CheckComplete());
}

TEST(PipesMiniGameModel, OneIdTwiceIsRefusedAndKeepsTheGames) {
    PipesMiniGameModel model(Config());
    model.Clear();
    // A repeated id throws, where the bad texts in the table above return false. Finding g2
    // afterwards, which this text does not mention, shows that the records from Clear are still in
    // place.
    EXPECT_THROW((void)model.TryDeserialize(R"({"Data":[{"Guid":"g1"},{"Guid":"g1"}]})"),
                 engine::ArgumentException);
    PipesMiniGameData* data = nullptr;
    EXPECT_TRUE(model.TryGetGameData("g2", data));
}

TEST(PipesMiniGameModel, IdentifiersGetFreshGuidsAndAReplaceCountsAsANewGeneration) {
    PipesMiniGameIdentifier identifier;
    const std::string first = identifier.Guid;
    ASSERT_EQ(first.size(), 36u);
    // Hyphens at these places in 36 characters give groups of 8, 4, 4, 4 and 12.
    for (const std::size_t hyphen : {8u, 13u, 18u, 23u}) EXPECT_EQ(first[hyphen], '-') << first;
    identifier.RefreshGUID();
    EXPECT_NE(identifier.Guid, first);
    EXPECT_EQ(identifier.Guid.find_first_not_of("0123456789abcdef-"), std::string::npos) << identifier.Guid;

    // With an empty config the counter can follow only the replacements, not the games: Clear adds
    // 1, the refused "{}" adds nothing, and the empty list adds 1 more.
    PipesMiniGameModel model(std::make_shared<PipesMiniGameConfig>());
    const unsigned before = model.Generation();
    model.Clear();
    EXPECT_EQ(model.Generation(), before + 1);
    EXPECT_FALSE(model.TryDeserialize(std::string("{}")));
    EXPECT_EQ(model.Generation(), before + 1) << "a refused load keeps the records";
    EXPECT_TRUE(model.TryDeserialize(std::string(R"({"Data":[]})")));
    EXPECT_EQ(model.Generation(), before + 2);
}
