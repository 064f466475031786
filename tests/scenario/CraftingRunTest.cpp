// The executable's scripted run at the demo's workbench: a blueprint, a stone from the pile, the rope and,
// through a rewarded ad, the sulfur make a lighter; the thrown bottle breaks; a second stone waits in the
// first slot. The state keeps the recipe and the waiting stone for the next run; on a PC there is no ad to
// watch.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Run.h"
#include "engine/json/JsonValue.h"
#include "support/TempFolder.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The first board line of a run's output.
std::string FirstBoardLine(const std::string& out) {
    const auto at = out.find("\nBoard: ");
    if (at == std::string::npos) return {};
    return out.substr(at + 1, out.find('\n', at + 1) - at - 1);
}

TEST(CraftingRun, TheDemoCraftsALighterBreaksTheBottleAndKeepsTheRecipeForTheNextRun) {
    hush_test::TempDataFolder data;
    const auto first = hush_test::RunHush({"--data-dir", data.Path().string(), "--seed", "15"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string& out = first.output;
    EXPECT_TRUE(hush_test::LinesInOrder(
        out, {"Picked up: CraftBlueprint",
              "Workbench MoveToState: NoComponent",
              "Board: Recipes/DemoLighter Items/Stone=incorrect Items/Rope=incorrect Items/Sulfur=ads",
              "Workbench MoveToState: AddComponent",
              "Picked up: Stone",
              "Given: Stone",
              "Shelf demo-workbench-slot-0 holds Stone",
              "Board: Recipes/DemoLighter Items/Stone=correct Items/Rope=incorrect Items/Sulfur=ads",
              "Shelf demo-workbench-slot-1 holds CraftRope",
              "Board: Recipes/DemoLighter Items/Stone=correct Items/Rope=correct Items/Sulfur=ads",
              "OnRewardedSuccess",
              "Shelf demo-workbench-slot-2 holds Sulfur",
              "Shelf demo-workbench-result holds Lighter",
              "Workbench MoveToState: CraftResult",
              "Board: Recipes/DemoLighter Items/Stone=correct Items/Rope=correct Items/Sulfur=correct",
              "Picked up: Lighter",
              "Dropped: Lighter",
              "Thrown: CraftBottle",
              "_breakable queue Count = 0",
              "_breakables Count = 1",
              "Given: Stone",
              "Shelf demo-workbench-slot-0 holds Stone"}))
        << out;

    const auto file = engine::JsonValue::parse(hush_test::ReadAll(data.Path() / "state.nq3"));
    EXPECT_EQ(file["Workbench"].get<std::string>(),
              "{\"AvailableBlueprintIds\":[\"demo-lighter\"],\"SelectedBlueprintIndex\":0}");
    EXPECT_THAT(file["Collectables"].get<std::string>(), HasSubstr("\"demo-trinket\""));
    EXPECT_THAT(file["Collectables"].get<std::string>(), HasSubstr("\"demo-trinket-2\""));

    // The next run's board shows the recipe with the waiting stone already right.
    const auto second = hush_test::RunHush({"--data-dir", data.Path().string(), "--frames", "120"});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(FirstBoardLine(second.output),
              "Board: Recipes/DemoLighter Items/Stone=correct Items/Rope=incorrect Items/Sulfur=ads");
}

TEST(CraftingRun, OnAPcTheSulfurComesWithoutAnAd) {
    hush_test::TempDataFolder data;
    const auto run =
        hush_test::RunHush({"--data-dir", data.Path().string(), "--seed", "15", "--platform", "pc"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(hush_test::LinesInOrder(
        run.output, {"Shelf demo-workbench-slot-2 holds Sulfur", "Shelf demo-workbench-result holds Lighter",
                     "Workbench MoveToState: CraftResult"}));
    EXPECT_THAT(run.output, Not(HasSubstr("OnRewardedSuccess")));
}

}  // namespace
