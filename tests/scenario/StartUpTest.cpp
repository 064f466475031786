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
