// Difficulty settings: defaults (also of the final chase's settings), the lookup by difficulty, the stored
// preference and the shipped designer data.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "game/game_state/GameStateContent.h"
#include "game/game_state/data/FinalSettings.h"

namespace {

using MainGame::Difficulty;
using MainGame::GameSettings;
using MainGame::Data::DifficultyData;
using MainGame::Data::DifficultySettings;

TEST(DifficultySettings, ARecordWithoutDesignerDataHasTheDefaults) {
    // Built in code with no asset behind it, so the values below are the class's own defaults,
    // which hold where the designer data leaves a field out.
    const DifficultySettings settings;
    EXPECT_EQ(settings.RepathStartDistance(), 25);
    EXPECT_EQ(settings.RepathEndDistance(), 20);
    EXPECT_EQ(settings.DistractSphere(), 15);
    EXPECT_EQ(settings.SightSpeed(), 1);
    EXPECT_FALSE(settings.CanSeePlayer());
    EXPECT_FALSE(settings.UseRepath());
    EXPECT_EQ(settings.MaxLifes(), 0);
    EXPECT_EQ(settings.AdditionalLifes(), 0);
    EXPECT_EQ(settings.AntagonistLookAngle(), 0);
    EXPECT_EQ(settings.SpotHideChance(), 0);
    EXPECT_EQ(MainGame::Puzzles::ElectricTrapsConfig{}.MinDistanceBetweenTraps, 5);
    // The traps' numbers need the traps' configuration.
    EXPECT_THROW((void)settings.GetElectricTrapRandomSpawnTime(), engine::InvalidDataException);
}

TEST(FinalSettings, ARecordWithoutDesignerDataHasTheDefaultsAndTheShippedOneReads) {
    const MainGame::Data::FinalSettings settings;
    EXPECT_EQ(settings.ApplyingPillsTime(), 10);
    EXPECT_EQ(settings.FinalChaseMaxSpeed(), 4.5f);
    EXPECT_EQ(settings.ChangingDurationToFinalChaseMaxSpeed(), 60);

    MainGame::RegisterDifficultyContent();
    // The content root is shared by the whole process. It is moved to the shipped data here and
    // set back at the end, because other tests expect the test content.
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/content");
    const auto shipped = engine::Content::LoadAsset<MainGame::Data::FinalSettings>("Data/FinalSettings");
    // The ramp divides by its duration.
    EXPECT_GT(shipped->FinalChaseMaxSpeed(), 0);
    EXPECT_GT(shipped->ChangingDurationToFinalChaseMaxSpeed(), 0);
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
}

// Gives each test a world and the test difficulties. Members are built in the order they are
// declared, so the world exists before the difficulties are loaded.
class DifficultyTest : public ::testing::Test {
protected:
    // Stores the preference first and builds GameSettings afterwards, because the constructor is
    // what reads it. The result behaves like a fresh start with that text on record.
    std::shared_ptr<GameSettings> StartWith(const char* stored) {
        auto& preferences = engine::Preferences::Instance();
        preferences.SetString("Difficulty", stored);
        (void)preferences.Save();
        return std::make_shared<GameSettings>(data);
    }

    hush_test::World world;
    std::shared_ptr<const DifficultyData> data = hush_test::LoadTestDifficulties();
};

TEST_F(DifficultyTest, EachDifficultyPicksItsSettingsAndAnotherValueFails) {
    GameSettings settings(data);
    // Has a valid difficulty but an asset that names no settings, which gives InvalidDataException
    // below. A value that is no member gives NotImplementedException.
    GameSettings empty(std::make_shared<DifficultyData>());
    const std::pair<Difficulty, const DifficultyData::Settings*> cases[] = {
        {Difficulty::Ghost, &data->Ghost()},
        {Difficulty::Low, &data->Low()},
        {Difficulty::Medium, &data->Medium()},
        {Difficulty::Hard, &data->Hard()},
    };
    for (const auto& [difficulty, expected] : cases) {
        settings.ChangeDifficulty(difficulty);
        EXPECT_EQ(settings.GetDifficultySettings(), *expected) << EnumName(difficulty);
    }

    // Hard is 3, so 4 is past the last member. The change itself is accepted, and the failure
    // comes only when the settings are asked for.
    settings.ChangeDifficulty(static_cast<Difficulty>(4));
    EXPECT_THROW((void)settings.GetDifficultySettings(), engine::NotImplementedException);
    EXPECT_THROW((void)empty.GetDifficultySettings(), engine::InvalidDataException)
        << "an asset that names none";
}

TEST_F(DifficultyTest, TheStoredPreferenceIsAMemberNameOrANumber) {
    // Names must match in case and whole: "HARD" and "2x" fall back to Low, as does the empty
    // text. "3" is read as a number and gives Hard.
    const std::pair<const char*, Difficulty> cases[] = {
        {"Medium", Difficulty::Medium}, {"Ghost", Difficulty::Ghost}, {"3", Difficulty::Hard},
        {"low", Difficulty::Low},       {"HARD", Difficulty::Low},    {"", Difficulty::Low},
        {"2x", Difficulty::Low},
    };
    for (const auto& [stored, expected] : cases) {
        // Each case builds a new GameSettings that logs two lines, so the log is emptied first to
        // compare just those.
        world.log.Clear();
        EXPECT_EQ(StartWith(stored)->Difficulty(), expected) << '"' << stored << '"';
        EXPECT_THAT(world.Log(), ::testing::ElementsAre("Difficulty is " + std::string(EnumName(expected)),
                                                        "Graphics is Medium"));
    }
    // A stored number without a member loads, and fails where its settings are asked for.
    auto settings = StartWith("7");
    EXPECT_EQ(static_cast<int>(settings->Difficulty()), 7);
    EXPECT_THROW((void)settings->GetDifficultySettings(), engine::NotImplementedException);
}

TEST_F(DifficultyTest, AChangeIsAnnouncedBeforeThePreferenceIsWrittenAndSaved) {
    GameSettings settings(data);
    std::vector<std::string> seen;
    (void)settings.OnDifficultyChanged.Subscribe([&] {
        // Records the new difficulty next to the preference as it stands during the event.
        // "Hard/none" shows that the value has changed while nothing is stored yet.
        seen.push_back(std::string(EnumName(settings.Difficulty())) + "/" +
                       engine::Preferences::Instance().GetString("Difficulty", "none"));
    });
    settings.ChangeDifficulty(Difficulty::Hard);
    EXPECT_THAT(seen, ::testing::ElementsAre("Hard/none"));
    // A second Preferences object reads the file itself, so finding Hard proves that the change
    // was saved and not merely set in memory.
    engine::Preferences onDisk(engine::DataFolder::Path() / engine::Preferences::FileName);
    EXPECT_EQ(onDisk.GetString("Difficulty"), "Hard");
}

TEST(DifficultyChange, GivesTheGameStateTheFullLivesOfTheNewDifficulty) {
    hush_test::GameStateWorld game;
    game.NewGame(Difficulty::Hard);
    game.state->SetLifes(0);
    // Reset after SetLifes, so that the count covers the difficulty change alone.
    game.lifesChanged = 0;
    game.settings->ChangeDifficulty(Difficulty::Low);
    EXPECT_EQ(game.state->Lifes(), 3);
    // The lives go from 0 to 3 without the lives event: listeners to that event are not told of a
    // refill through a change of difficulty.
    EXPECT_EQ(game.lifesChanged, 0);
    // GameSettings alone accepts a value without a member. Here the game state reacts to the
    // change by asking for the new settings, and that exception comes out through ChangeDifficulty
    // to its caller.
    EXPECT_THROW(game.settings->ChangeDifficulty(static_cast<Difficulty>(-1)),
                 engine::NotImplementedException);
}

TEST(ShippedDifficulties, EveryDifficultyHasCompleteSettingsAndOnlyGhostIsUnseen) {
    // The returned test data is not used. The call must come before LoadAsset, which needs the
    // types registered, and before SetRoot moves the root to the shipped content.
    hush_test::LoadTestDifficulties();  // registers the types
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/content");
    const auto data = engine::Content::LoadAsset<DifficultyData>("DifficultyData");
    const std::pair<const char*, const DifficultyData::Settings*> levels[] = {{"Ghost", &data->Ghost()},
                                                                              {"Low", &data->Low()},
                                                                              {"Medium", &data->Medium()},
                                                                              {"Hard", &data->Hard()}};
    for (const auto& [name, settings] : levels) {
        // Stops the test if an asset is missing, because the lines after it dereference the
        // settings.
        ASSERT_TRUE(*settings) << name;
        EXPECT_EQ((*settings)->CanSeePlayer(), std::string(name) != "Ghost") << name;
        EXPECT_GT((*settings)->MaxLifes(), 0) << name;
        EXPECT_GE((*settings)->AdditionalLifes(), 0) << name;
        // Reading the number of traps throws when the traps' configuration is missing, so the
        // plain call is the check.
        EXPECT_NO_THROW((void)(*settings)->MaxElectricTraps()) << name << " has its traps";
    }
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
}

}  // namespace
