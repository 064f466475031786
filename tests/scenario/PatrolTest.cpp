#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "Run.h"
#include "support/TempFolder.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The antagonist's trace of a run: its state entries, targets and walks, and where it arrived.
std::vector<std::string> Trace(const std::string& output) {
    std::vector<std::string> trace;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("Enter ") || line.starts_with("Way point: ") || line.starts_with("MoveTo, ") ||
            line.starts_with("Antagonist arrived at ") || line == "Antagonist Disabled")
            trace.push_back(line);
    }
    return trace;
}

std::size_t IndexOf(const std::vector<std::string>& trace, const std::string& prefix, std::size_t from = 0) {
    for (std::size_t i = from; i < trace.size(); ++i)
        if (trace[i].starts_with(prefix)) return i;
    return trace.size();
}

// What the run logs before the player stands up by the traps and walks, no longer quiet, to the trinket and
// into the antagonist's sight.
std::string PatrolPart(const std::string& output) {
    const auto at = output.find("\nPlayer not blocked, raysize = 0.8\n");
    return at == std::string::npos ? output : output.substr(0, at + 1);
}

hush_test::RunResult SeededRun() {
    hush_test::TempDataFolder data;
    return hush_test::RunHush({"--data-dir", data.Path().string(), "--seed", "15"});
}

// The demo's antagonist patrols its two groups of spots behind the wall, searching each spot it reaches;
// the player's steps by the wall send it round to them, it looks around there, and it never sees the
// player sneaking away crouched (until the script walks the player into its sight).
TEST(Patrol, ASeededRunPatrolsHearsTheStepsAndSearchesThere) {
    const auto first = SeededRun();
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const auto second = SeededRun();
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(Trace(first.output), Trace(second.output)) << "the same seed gives the same trace";
    const std::string patrol = PatrolPart(first.output);
    const auto trace = Trace(patrol);
    EXPECT_THAT(patrol, HasSubstr("SetSpeed 1.5"));
    EXPECT_THAT(patrol, Not(HasSubstr("Enter Chase")));
    EXPECT_THAT(patrol, Not(HasSubstr("Antagonist state: Chase")));

    ASSERT_GE(trace.size(), 4u) << first.output;
    // The level and then the farm's start state switch it off until the start cutscene has played.
    EXPECT_EQ(trace[0], "Antagonist Disabled");
    EXPECT_EQ(trace[1], "Antagonist Disabled");
    EXPECT_EQ(trace[2], "Enter LookAround");
    // Two patrol cycles at least: a spot of a group drawn, walked to, reached and searched.
    std::size_t at = 3;
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        const std::size_t walk = IndexOf(trace, "Enter MoveToPoint", at);
        ASSERT_LT(walk + 4, trace.size()) << first.output;
        EXPECT_THAT(trace[walk + 1],
                    ::testing::MatchesRegex("Way point: (West|East)(Corner|Middle), is new: True"));
        EXPECT_THAT(trace[walk + 2], ::testing::StartsWith("MoveTo, path True, remainingDistance "));
        EXPECT_THAT(trace[walk + 3], ::testing::StartsWith("Antagonist arrived at "));
        EXPECT_EQ(trace[walk + 4], "Enter LookAround");
        // A searched spot cools down: the next walk goes to another one.
        const std::size_t next = IndexOf(trace, "Way point: ", walk + 4);
        if (next < trace.size()) {
            EXPECT_NE(trace[next], trace[walk + 1]);
        }
        at = walk + 4;
    }

    // The player's last step by the wall: the walk ends at the step's position, and it looks around there.
    const auto heard = patrol.rfind("Antagonist hears a noise of priority 1 at ");
    ASSERT_NE(heard, std::string::npos) << patrol;
    const std::string step = patrol.substr(
        heard + std::string("Antagonist hears a noise of priority 1 at ").size(),
        patrol.find('\n', heard) - heard - std::string("Antagonist hears a noise of priority 1 at ").size());
    const std::size_t toStep = IndexOf(trace, "MoveTo, path True, remainingDistance ", 0);
    std::size_t last = trace.size();
    for (std::size_t i = toStep; i < trace.size(); ++i)
        if (trace[i].starts_with("MoveTo, ") && trace[i].ends_with(" Position " + step)) last = i;
    ASSERT_LT(last, trace.size()) << "a walk to " << step;
    EXPECT_TRUE(trace[last - 1] == "Way point: FakeWayPoint, is new: True" ||
                trace[last - 1] == "Enter MoveToPoint");
    ASSERT_LT(last + 2, trace.size());
    EXPECT_THAT(trace[last + 1], ::testing::StartsWith("Antagonist arrived at "));
    EXPECT_EQ(trace[last + 2], "Enter LookAround");
}

}  // namespace
