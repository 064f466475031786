#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Run.h"
#include "support/TempFolder.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Where `later` first appears after `earlier` in the run's output.
bool InOrder(const std::string& output, const std::string& earlier, const std::string& later) {
    const auto first = output.find(earlier);
    return first != std::string::npos && output.find(later, first) != std::string::npos;
}

// The demo's antagonist: built by the location's container, switched off until the level starts, then it
// watches the player walk away, hears the steps, walks across the room and never catches the player.
TEST(DemoAntagonist, StandsWatchesHearsAndWalksWithoutCatching) {
    hush_test::TempDataFolder data;
    const auto run = hush_test::RunHush({"--data-dir", data.Path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(InOrder(run.output, "Move to attentiveness state Low", "Antagonist Disabled")) << run.output;
    EXPECT_TRUE(InOrder(run.output, "Antagonist Disabled", "Antagonist state: LookAround"));
    EXPECT_TRUE(InOrder(run.output, "Antagonist state: LookAround", "Antagonist sees the player"));
    EXPECT_THAT(run.output, HasSubstr("Antagonist hears a noise of priority 1 at"));
    EXPECT_TRUE(InOrder(run.output, "Antagonist sees the player",
                        "MoveTo, path True, remainingDistance 7.28011, SetDestination True, Position "
                        "(-2.00, 0.00, 5.00)"));
    EXPECT_THAT(run.output, HasSubstr("Antagonist arrived at ("));
    EXPECT_THAT(run.output, Not(HasSubstr("Enter Catch")));
    EXPECT_THAT(run.output, Not(HasSubstr("[Error]")));
    EXPECT_THAT(run.output, Not(HasSubstr("[Exception]")));
}

}  // namespace
