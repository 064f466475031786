// The executable's scripted run on the loft dials two post-office cells open with pointer drags (the second
// blocks the wall), cleans the rusty plate, fits the valve wheel, turns the Medium valve into its band and
// leaves it (the steam goes off) and plays a tape in the boombox; the run keeps all of it, and the next one
// starts with the steam off and the wall still blocked.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "DemoLocation.h"
#include "Run.h"
#include "engine/json/JsonValue.h"
#include "game/presentation/puzzles/PipeValve.h"
#include "game/presentation/puzzles/PostCells.h"
#include "game/presentation/puzzles/PostCellsInteraction.h"
#include "game/ui/puzzles/PipesPuzzle.h"
#include "support/TempFolder.h"

namespace {

using ::testing::HasSubstr;

std::string Saved(const std::filesystem::path& folder, const char* id) {
    const auto file = engine::JsonValue::parse(hush_test::ReadAll(folder / "state.nq3"));
    return file.contains(id) ? file[id].get<std::string>() : std::string();
}

TEST(PuzzlesRun, TheDemoOpensTwoCellsTurnsTheSteamOffAndPlaysTheTape) {
    hush_test::TempDataFolder data;
    const auto first = hush_test::RunHush({"--data-dir", data.Path().string(), "--seed", "15"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(hush_test::LinesInOrder(
        first.output, {"Cell 2 opened", "Cell 3 opened", "Cells blocked", "Used up: Plate",
                       "Used up: BarePipe", "Steam off", "Subtitle: Demo/Tape", "Symbols 1/3"}));

    const std::string games = Saved(data.Path(), "MiniGame");
    EXPECT_THAT(
        games,
        HasSubstr(R"("Guid":"demo-valve-medium","GameData":{"TargetPressureType":1,"PressureType":1,)"));
    EXPECT_THAT(games,
                HasSubstr(R"("Guid":"demo-valve-low","GameData":{"TargetPressureType":0,"PressureType":0,)"));
    EXPECT_EQ(Saved(data.Path(), "Boombox"), R"({"ActiveTapes":["demo-tape"],"CurrentTapeIndex":0})");
    EXPECT_THAT(Saved(data.Path(), "CrossSceneSave"), HasSubstr(R"("_openNumbers":[2,3])"));
    EXPECT_THAT(Saved(data.Path(), "Satables"), HasSubstr(R"({"Id":"demo-pipes","State":"Disposed"})"));

    const auto second = hush_test::RunHush({"--data-dir", data.Path().string(), "--seed", "15"});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_TRUE(hush_test::LinesInOrder(second.output, {"Steam off", "Interact"}))
        << "the steam is off from the start";
    EXPECT_THAT(second.output, ::testing::Not(HasSubstr("\nCell 2 opened\n")));
}

class PuzzlesRunReload : public hush_test::DemoLocation {};

TEST_F(PuzzlesRunReload, TheNextRunFindsTheWallBlockedAndTheValvesDead) {
    const auto played = hush_test::RunHush({"--data-dir", folder.Path().string(), "--seed", "15"});
    ASSERT_EQ(played.exitCode, 0) << played.output;
    StartRun(/*continueSaved*/ true);
    engine::Scene& scene = scenes.ActiveScene();
    auto* cells = scene.Find("PostCells/Counter")->GetComponent<MainGame::Puzzles::CellContinuous>();
    ASSERT_NE(cells, nullptr);
    EXPECT_TRUE(cells->CellsDisabled());
    int opened = 0;
    auto counting = cells->OnCellOpened.Connect([&](int) { ++opened; });
    // A blocked wall only runs its blocked events: no door, no view.
    cells->Select(*scene.Find("PostCells/Cell1")->GetComponent<MainGame::Puzzles::PostCellsInteraction>());
    app.StepFrames(30);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(
        scene.Find("PostCells/Counter")->GetComponent<MainGame::Puzzles::SelectCell>()->Doors().empty());

    EXPECT_TRUE(scene.Find("Pipes/Puzzle")->GetComponent<MainGame::Puzzles::PipesPuzzle>()->IsDisposed());
    for (const char* valve : {"Pipes/ValveLow", "Pipes/ValveMedium"})
        EXPECT_FALSE(scene.Find(valve)->GetComponent<MainGame::Puzzles::PipeValve>()->IsAvailable()) << valve;
}

}  // namespace
