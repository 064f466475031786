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
    EXPECT_THAT(run.output, HasSubstr("Hush stopped after 30 frames"));
    EXPECT_THAT(ReadAll(data.Path() / "hush.log"), HasSubstr("Hush stopped after 30 frames"));
}

TEST(StartUp, RefusesUnknownArguments) {
    auto run = RunHush({"--frobnicate"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.output, HasSubstr("usage: hush"));
}

}  // namespace

namespace {

TEST(StartUp, TwoRunsOnOneDataFolderKeepTheStateFile) {
    hush_test::TempDataFolder data;
    const std::string fresh =
        R"({"Satables":"","Items":"","Interactions":"","Transportables":"","CrossSceneSave":"","Workbench":"",)"
        R"("PickupPhrases":"","Boombox":"","Traps":"","SceneStates":"","GameState":"","StatesExtension":"",)"
        R"("Hints":"","CurrentTask":"","GameTime":"","MiniGame":""})";
    auto first = RunHush({"--data-dir", data.Path().string(), "--frames", "10"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_THAT(first.output, HasSubstr("Cannot load MainGame.Serialization.StateSerializer"));
    EXPECT_EQ(ReadAll(data.Path() / "state.nq3"), fresh);

    auto second = RunHush({"--data-dir", data.Path().string(), "--frames", "10"});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(ReadAll(data.Path() / "state.nq3"), fresh);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "state.nq3.bad")) << "an empty record is not unreadable";
}

}  // namespace
