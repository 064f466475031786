#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Run.h"
#include "support/TempFolder.h"

namespace {

using hush_test::ReadAll;
using hush_test::RunHush;
using ::testing::HasSubstr;

TEST(StartUp, RunsHeadlessAndStops) {
    hush_test::TempDataFolder data;
    auto run = RunHush({"--data-dir", data.Path().string(), "--frames", "30"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Hush started"));
    // The menu, the transfer to the demo location, then the 30 frames asked for there.
    EXPECT_THAT(run.output, HasSubstr("Scene demo loaded"));
    EXPECT_THAT(run.output, HasSubstr("Hush stopped after"));
    EXPECT_THAT(ReadAll(data.Path() / "hush.log"), HasSubstr("Hush stopped after"));
}

TEST(StartUp, StoresTheChosenDifficultyAndGraphicsForLaterRuns) {
    hush_test::TempDataFolder data;
    auto chosen = RunHush({"--data-dir", data.Path().string(), "--frames", "1", "--difficulty", "Hard", "--graphics", "Low"});
    ASSERT_EQ(chosen.exitCode, 0) << chosen.output;
    EXPECT_THAT(chosen.output, HasSubstr("Difficulty is Hard"));
    EXPECT_THAT(chosen.output, HasSubstr("Graphics is Low"));
    auto later = RunHush({"--data-dir", data.Path().string(), "--frames", "1"});
    EXPECT_THAT(later.output, HasSubstr("Platform Mobile, difficulty Hard"));
    EXPECT_THAT(later.output, HasSubstr("Graphics is Low"));
    EXPECT_EQ(RunHush({"--difficulty", "hard"}).exitCode, 2) << "names are case-sensitive";
}

TEST(StartUp, RefusesUnknownArguments) {
    auto run = RunHush({"--frobnicate"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.output, HasSubstr("usage: hush"));
}

}  // namespace

namespace {

TEST(StartUp, TwoRunsOnOneDataFolderContinueTheSavedRun) {
    hush_test::TempDataFolder data;
    auto first = RunHush({"--data-dir", data.Path().string()});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_THAT(first.output, HasSubstr("Cannot load MainGame.Serialization.StateSerializer"));
    EXPECT_THAT(first.output, HasSubstr("New game"));
    // The start of the location is a checkpoint: the game state keeps the scene to continue in.
    EXPECT_THAT(ReadAll(data.Path() / "state.nq3"), HasSubstr(R"(\"Scene\":\"demo\")"));
    // The script opens the closed door; the checkpoint after the run keeps every door's state.
    EXPECT_THAT(first.output, HasSubstr("Door CellarDoor is Closed"));
    EXPECT_THAT(first.output, HasSubstr("Door CellarDoor: Open"));
    EXPECT_THAT(ReadAll(data.Path() / "state.nq3"),
                HasSubstr(R"({\"Id\":\"cellar-door\",\"State\":\"Open\"},{\"Id\":\"pantry-door\",)"
                          R"(\"State\":\"Open\"},{\"Id\":\"vault-door\",\"State\":\"Locked\"})"));

    auto second = RunHush({"--data-dir", data.Path().string(), "--frames", "10"});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_THAT(second.output, HasSubstr("Success loaded MainGame.GameState"));
    EXPECT_THAT(second.output, HasSubstr("Continue the saved run"));
    EXPECT_THAT(second.output, HasSubstr("Scene demo loaded"));
    EXPECT_THAT(second.output, HasSubstr("Door CellarDoor is Open"));
    EXPECT_THAT(second.output, HasSubstr("Door VaultDoor is Locked"));
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "state.nq3.bad"));
}

}  // namespace
