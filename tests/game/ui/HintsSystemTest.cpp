/*
 * Checks how the hints system starts a new game, saves, loads and counts opened parts, and how the
 * locker changes the looks of hints. Each test works on a HintsFixture: Clear gives the state of a
 * new game, TryDeserialize that of a loaded one, and GetSerializedData the text that joins the
 * two. The text is compared character for character, so field names, their order and the order of
 * hints are part of the save format. The number of opened parts is kept apart from this text, in
 * the preferences.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "HintsFixture.h"
#include "game/ui/hints/HintsLocker.h"

using hush_test::HintsFixture;
using MainGame::Hints::HintsLocker;
using MainGame::Hints::VisualizationType;

namespace {
// The record right after Clear. Visualization holds the enum's number: 0 is Visible and 1 is
// Locked, which "door" has by default.
constexpr const char* kFresh = R"({"Data":[{"Id":"key","Scene":"Farm","Done":false,"Visualization":0},)"
                               R"({"Id":"door","Scene":"Barn","Done":false,"Visualization":1},)"
                               R"({"Id":"copy","Scene":"Lair","Done":false,"Visualization":0}]})";
}

TEST(HintsSystem, RecordIsOneEntryPerHintAndReadsBack) {
    HintsFixture hints;
    hints.system->Clear();
    EXPECT_EQ(hints.system->GetSerializedData(), kFresh);

    // Completing "key" completes "door" through its link.
    hints.system->SetCompleted("key");
    EXPECT_TRUE(hints.system->IsCompleted("door"));
    // Done changes for "key" and "door" alone. The look of "door" stays 1, so completing a hint
    // does not unlock it.
    const std::string text = hints.system->GetSerializedData();
    EXPECT_EQ(text, R"({"Data":[{"Id":"key","Scene":"Farm","Done":true,"Visualization":0},)"
                    R"({"Id":"door","Scene":"Barn","Done":true,"Visualization":1},)"
                    R"({"Id":"copy","Scene":"Lair","Done":false,"Visualization":0}]})");
    EXPECT_TRUE(hints.log.Contains("Save hints in file"));

    // A second system that has seen none of the calls above, so what it reports after loading
    // comes from the text.
    auto loaded = hints.MakeSystem();
    ASSERT_TRUE(loaded->TryDeserialize(text));
    EXPECT_EQ(loaded->GetSerializedData(), text);
    EXPECT_EQ(loaded->GetCompletedHintsNumber(), 2);
    // The data's open parts stay open whatever was saved.
    EXPECT_TRUE(loaded->GetHints()[0]->Opening().IsDescriptionOpen);
}

TEST(HintsSystem, LoadResults) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        bool loaded;
        std::vector<std::string> ids;
    };
    // A missing, empty or Data-less record loads successfully as an empty list and does not fall
    // back to the data's hints. A record with an unknown id fails and leaves the full default set
    // of three.
    const Case cases[] = {
        {"missing", std::nullopt, true, {}},
        {"empty", "", true, {}},
        {"without Data", "{}", true, {}},
        {"only the hints it lists",
         R"({"Data":[{"Id":"door","Scene":"Pit","Done":false,"Visualization":0}]})",
         true,
         {"door"}},
        {"a hint the game lacks",
         R"({"Data":[{"Id":"ghost","Scene":"Pit","Done":false,"Visualization":0}]})",
         false,
         {"key", "door", "copy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HintsFixture hints;
        // A fresh fixture for each row keeps the list and the log free of earlier rows.
        EXPECT_EQ(hints.system->TryDeserialize(c.text), c.loaded);
        std::vector<std::string> ids;
        for (const auto& state : hints.system->GetHints()) ids.push_back(state->Id());
        EXPECT_EQ(ids, c.ids);
        // The error line must appear exactly when the load fails, so the two results are compared
        // with each other.
        EXPECT_EQ(hints.log.Contains("Cant get hint data by Id: ghost"), !c.loaded);
    }
    // Loads the one-hint record again to look at its values: Pit and Visible are saved, while the
    // data would give Barn and Locked.
    HintsFixture hints;
    ASSERT_TRUE(hints.system->TryDeserialize(
        R"({"Data":[{"Id":"door","Scene":"Pit","Done":false,"Visualization":0}]})"));
    // Restored as saved, not from the data.
    EXPECT_EQ(hints.State("door")->ScenePath(), "Pit");
    EXPECT_EQ(hints.State("door")->VisualizationType(), VisualizationType::Visible);
}

TEST(HintsSystem, NewGameTakesTheCrossSceneChoiceAndTheOpenedParts) {
    HintsFixture hints;
    ASSERT_TRUE(hints.crossScene->TryDeserialize(R"({"Data":[{"Scene":"Sewer","Id":"key"}]})"));
    // The opened parts lie in the store under their own key, separate from the hints record, and
    // are read when Clear runs.
    hints.store->SetData(
        "HintsOpening",
        R"({"Data":[{"Id":"door","Opening":{"IsDescriptionOpen":false,"IsSceneOpen":true,"IsLinksOpen":false}}]})");
    hints.system->Clear();
    EXPECT_EQ(hints.State("key")->ScenePath(), "Sewer");
    // The choice names "key" alone; "copy" gets Sewer by following it.
    EXPECT_EQ(hints.State("copy")->ScenePath(), "Sewer");
    EXPECT_TRUE(hints.State("door")->Opening().IsSceneOpen);
    EXPECT_FALSE(hints.State("door")->Opening().IsDescriptionOpen);

    // A broken record of opened parts opens nothing and does not stop a new game.
    hints.store->SetData("HintsOpening", "{\"Data\":[");
    // The cut-off JSON must not throw out of Clear. The scene part opened by the first Clear is
    // closed again, so no old state is carried over.
    EXPECT_NO_THROW(hints.system->Clear());
    EXPECT_FALSE(hints.State("door")->Opening().IsSceneOpen);
}

TEST(HintsSystem, OpenedPartsCountLivesInThePreferences) {
    for (bool mobile : {true, false}) {
        SCOPED_TRACE(mobile ? "mobile" : "pc");
        HintsFixture hints(mobile ? Platforms::Mobile : Platforms::PC);
        std::vector<int> announced;
        // Subscribed before the load, because the load already announces the count.
        hints.system->OnHintsCountUpdate.Subscribe([&](int count) { announced.push_back(count); });
        // Written before TryDeserialize, which takes the count from the preferences even though
        // there is no record to load.
        engine::Preferences::Instance().SetInt("OpenHintsCount", 2);
        ASSERT_TRUE(hints.system->TryDeserialize(std::nullopt));
        EXPECT_EQ(hints.system->GetCurrentOpenHints(), 2);

        hints.system->Clear();
        // Away from mobile a new game starts the budget and the opened parts over, and says so at once.
        EXPECT_EQ(hints.system->GetCurrentOpenHints(), mobile ? 2 : 0);
        // On mobile, Clear keeps the 2 and announces nothing more. On PC it resets the count and
        // announces 0 after the 2 from the load.
        EXPECT_EQ(announced, (mobile ? std::vector<int>{2} : std::vector<int>{2, 0}));
        // On mobile the store is left untouched, so the key does not exist; on PC Clear writes an
        // empty record.
        EXPECT_EQ(hints.store->GetData("HintsOpening"),
                  mobile ? std::nullopt : std::optional<std::string>(R"({"Data":[]})"));
        (void)hints.system->GetSerializedData();
        // The default of -1 tells a stored 0 from a value that was never written.
        EXPECT_EQ(engine::Preferences::Instance().GetInt("OpenHintsCount", -1), mobile ? 2 : 0);
    }
}

TEST(HintsLocker, LocksItsSetAndGivesBackTheDefaultLooks) {
    HintsFixture hints;
    hints.system->Clear();
    auto lockSet = std::make_shared<MainGame::Data::Hints::HintDataSet>();
    // "copy" is left out on purpose, to show that hints outside the set keep their look.
    lockSet->_hints = {hints.key, hints.door};
    HintsLocker locker(hints.system, lockSet);
    int updates = 0;
    hints.system->OnHintsUpdated.Subscribe([&] { ++updates; });

    locker.SetLocked(true);
    EXPECT_TRUE(locker.IsLocked());
    EXPECT_EQ(hints.State("key")->VisualizationType(), VisualizationType::Locked);
    EXPECT_EQ(hints.State("copy")->VisualizationType(), VisualizationType::Visible);
    // Clear resets the locker's flag and leaves the hints alone, so flag and looks differ until
    // the next SetLocked.
    locker.Clear();
    EXPECT_FALSE(locker.IsLocked());
    EXPECT_EQ(hints.State("key")->VisualizationType(), VisualizationType::Locked);  // the looks stay
    // Takes effect although IsLocked is already false: the looks are restored whatever the flag
    // says.
    locker.SetLocked(false);
    EXPECT_EQ(hints.State("key")->VisualizationType(), VisualizationType::Visible);
    // "door" returns to its own default, which is Locked, so unlocking does not mean making
    // everything visible.
    EXPECT_EQ(hints.State("door")->VisualizationType(), VisualizationType::Locked);
    // One update for each SetLocked call, however many hints it changes, and none for Clear.
    EXPECT_EQ(updates, 2);
}
