/*
 * Runs the hush executable as a process of its own and judges it from outside, by its exit code,
 * its output and the files it leaves in the data folder. What one run passes to the next goes
 * through that folder alone, so the tests of stored choices and of a continued game start the
 * program twice on the same one. The refusal tests look the other way: a bad start has to end with
 * the right code and cause and leave the folder's saved state untouched. Exit code 2 stands for a
 * usage error and 1 for a start that fails later.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "Run.h"
#include "support/TempFolder.h"

namespace {

using hush_test::ReadAll;
using hush_test::RunHush;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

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
    auto chosen = RunHush(
        {"--data-dir", data.Path().string(), "--frames", "1", "--difficulty", "Hard", "--graphics", "Low"});
    ASSERT_EQ(chosen.exitCode, 0) << chosen.output;
    EXPECT_THAT(chosen.output, HasSubstr("Difficulty is Hard"));
    EXPECT_THAT(chosen.output, HasSubstr("Graphics is Low"));
    // Neither option is given this time, so the values reported below can only come from what the
    // first run stored.
    auto later = RunHush({"--data-dir", data.Path().string(), "--frames", "1"});
    EXPECT_THAT(later.output, HasSubstr("Platform Mobile, difficulty Hard"));
    EXPECT_THAT(later.output, HasSubstr("Graphics is Low"));
    // The option is accepted with a capital above, so the lower-case value is what makes this a
    // usage error.
    EXPECT_EQ(RunHush({"--difficulty", "hard"}).exitCode, 2) << "names are case-sensitive";
}

TEST(StartUp, RefusesUnknownArguments) {
    auto run = RunHush({"--frobnicate"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.output, HasSubstr("usage: hush"));
}

struct RefusedStart {
    std::vector<std::string> args;  // after --data-dir
    int exitCode;
    const char* cause;  // the first line, after "hush: "
};

// A refused start names its cause in one line (a usage error adds the usage), shows no stack, and leaves the
// saved run as it was; the exception with its stack is in hush.log.
TEST(StartUp, RefusesBadInputInOneLineBeforeAnythingIsSaved) {
    hush_test::TempDataFolder data;
    const std::string folder = data.Path().string();
    // state.nq3 is written as a plain file in each pass, so no folder can be created beneath it.
    const std::string underAFile = folder + "/state.nq3/x";
    // The numeric cases sit just outside the limits: 4294967295 is the largest unsigned 32-bit
    // number, 4294967296 the first one past it, and -1 the first below zero.
    const RefusedStart cases[] = {
        {{"--frobnicate"}, 2, "unknown argument --frobnicate"},
        {{"--frames", "abc"}, 2, "--frames takes a whole number from 0 to 100000000, not abc"},
        {{"--frames"}, 2, "--frames needs a value"},
        {{"--seed", "-1"}, 2, "--seed takes a whole number from 0 to 4294967295, not -1"},
        {{"--seed", "4294967296"}, 2, "--seed takes a whole number from 0 to 4294967295, not 4294967296"},
        {{"--platform", "bogus"}, 2, "unknown platform bogus"},
        {{"--difficulty", "bogus"}, 2, "unknown difficulty bogus"},
        {{"--data-dir", underAFile}, 1, "Cannot create the data folder"},
        {{"--script", "Scripts/NoSuch", "--difficulty", "Hard"}, 1, "the script Scripts/NoSuch: "},
        {{"--script", "Input/Default"}, 1, "the script Input/Default: "},
    };
    const std::string saved = "the run saved before";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
        // Emptying the folder keeps the cases apart: a prefs.json or log left by one would
        // otherwise be taken for the work of the next.
        std::filesystem::remove_all(data.Path());
        std::filesystem::create_directories(data.Path());
        { std::ofstream(data.Path() / "state.nq3") << saved; }

        // The case's own arguments come last, so in the case with a second --data-dir it is that
        // one the program is expected to act on.
        std::vector<std::string> args = {"--data-dir", folder};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto run = RunHush(args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_THAT(run.output, StartsWith("hush: " + std::string(c.cause)));
        EXPECT_THAT(run.output, Not(HasSubstr("  at "))) << "no stack on standard error";
        // Usage errors are left out of the count because they print the usage after the cause.
        if (c.exitCode == 1) {
            EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
        }
        EXPECT_EQ(ReadAll(data.Path() / "state.nq3"), saved);
        // One case asks for Hard together with a script that fails, so this also shows that a
        // choice is not stored when the start is refused.
        EXPECT_FALSE(std::filesystem::exists(data.Path() / "prefs.json"));
    }
    EXPECT_THAT(ReadAll(data.Path() / "hush.log"), HasSubstr("  at "))
        << "the last refusal's stack is logged";
}

// A window asked for where there is no display: one line naming the cause, nothing written.
TEST(StartUp, AWindowWithoutADisplayIsRefusedBeforeAnythingIsSaved) {
    hush_test::TempDataFolder data;
    const auto folder = data.Path() / "run";
    const auto run = RunHush({"--data-dir", folder.string(), "--window"}, false);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, StartsWith("hush: --window needs a display"));
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_FALSE(std::filesystem::exists(folder / "state.nq3"));
}

}  // namespace

namespace {

TEST(StartUp, TwoRunsOnOneDataFolderContinueTheSavedRun) {
    hush_test::TempDataFolder data;
    auto first = RunHush({"--data-dir", data.Path().string()});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // The folder is still empty, so the first run has no state to load and goes on to a new game.
    EXPECT_THAT(first.output, HasSubstr("Cannot load MainGame.Serialization.StateSerializer"));
    EXPECT_THAT(first.output, HasSubstr("New game"));
    // The start of the location is a checkpoint: the game state keeps the scene to continue in.
    EXPECT_THAT(ReadAll(data.Path() / "state.nq3"), HasSubstr(R"(\"Scene\":\"demo\")"));
    // The script opens the closed door and unlocks the vault; the checkpoint after the run keeps every
    // door's state.
    EXPECT_THAT(first.output, HasSubstr("Door CellarDoor is Closed"));
    EXPECT_THAT(first.output, HasSubstr("Door CellarDoor: Open"));
    // The door states are a JSON text inside the JSON file, which is why each quote in the
    // expected text has a backslash before it.
    EXPECT_THAT(ReadAll(data.Path() / "state.nq3"),
                HasSubstr(R"({\"Id\":\"cellar-door\",\"State\":\"Open\"},{\"Id\":\"pantry-door\",)"
                          R"(\"State\":\"Open\"},{\"Id\":\"vault-door\",\"State\":\"Closed\"})"));

    auto second = RunHush({"--data-dir", data.Path().string(), "--frames", "10"});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_THAT(second.output, HasSubstr("Success loaded MainGame.GameState"));
    EXPECT_THAT(second.output, HasSubstr("Continue the saved run"));
    EXPECT_THAT(second.output, HasSubstr("Scene demo loaded"));
    EXPECT_THAT(second.output, HasSubstr("Door CellarDoor is Open"));
    EXPECT_THAT(second.output, HasSubstr("Door VaultDoor is Closed"));
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "state.nq3.bad"));
}

}  // namespace
