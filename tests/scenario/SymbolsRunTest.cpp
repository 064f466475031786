// The executable's scripted run photographs the loft's three glowing signs: the counter goes 1/3 to 3/3, the
// last one gives the photo, and the kept states start over for the next round.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Run.h"
#include "engine/json/JsonValue.h"
#include "support/TempFolder.h"

namespace {

TEST(SymbolsRun, TheDemoPhotographsTheThreeSignsAndGetsThePhoto) {
    hush_test::TempDataFolder data;
    const auto run = hush_test::RunHush({"--data-dir", data.Path().string(), "--seed", "15"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(
        hush_test::LinesInOrder(run.output, {"Used up: SignA", "Symbols 1/3", "Used up: SignB", "Symbols 2/3",
                                             "Used up: SignC", "Picked up: SymbolsPhoto", "Symbols 3/3"}))
        << run.output;
    const auto file = engine::JsonValue::parse(hush_test::ReadAll(data.Path() / "state.nq3"));
    EXPECT_THAT(file["CrossSceneSave"].get<std::string>(),
                ::testing::HasSubstr(R"("SymbolsState":{"sign-a":false,"sign-b":false,"sign-c":false})"));
}

}  // namespace
