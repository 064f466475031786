// The shipped cutscene-only scenes in a run: the road to the lair waits for its video, is skipped with back
// and leaves for the lair; the final scene, skipped, completes the game, shows the clear time and leaves for
// the menu from its end-of-game view.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DemoLocation.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/content/SceneContext.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/game_state/ClearTimeCounter.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/save/GameProgress.h"
#include "game/player/InputSystem.h"
#include "game/ui/cutscenes/IsolatedCutscene.h"
#include "game/ui/gameover/EndGameView.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class IsolatedScenes : public hush_test::DemoLocation {
protected:
    void SetUp() override {
        StartRun(false);
        transfer = run->ProjectContainer().Resolve<MainGame::Scenes::SceneTransfer>();
        input = run->ProjectContainer().Resolve<MainGame::Input::InputSystem>();
    }
    void Travel(const std::string& scene) {
        transfer->Load(scene);
        WaitFor(scene);
    }
    // Steps until `scene` is active and its transfer has ended (a run never ends in the middle of one).
    void WaitFor(const std::string& scene) {
        for (int i = 0; i < 600 && (transfer->IsLoading() || scenes.ActiveScene().path() != scene); ++i)
            app.StepFrames(1);
        app.StepFrames(1);
        ASSERT_EQ(scenes.ActiveScene().path(), scene);
    }

    std::shared_ptr<MainGame::Scenes::SceneTransfer> transfer;
    std::shared_ptr<MainGame::Input::InputSystem> input;
};

TEST_F(IsolatedScenes, TheRoadToTheLairWaitsForItsVideoAndIsSkippedIntoTheLair) {
    Travel("road_to_lair");
    auto* cutscene =
        scenes.ActiveScene().Find("Cutscene")->GetComponent<MainGame::Cutscenes::IsolatedCutscene>();
    ASSERT_NE(cutscene, nullptr);
    input->OnBack.Invoke();  // still preparing: ignored
    app.StepFrames(5);
    EXPECT_EQ(scenes.ActiveScene().path(), "road_to_lair");
    app.StepFrames(40);
    ASSERT_TRUE(cutscene->Playing());
    input->OnBack.Invoke();
    WaitFor("lair");
    EXPECT_THAT(log.Messages(), Not(Contains(HasSubstr("already loading"))));
}

TEST_F(IsolatedScenes, TheFinalCompletesTheGameShowsTheClearTimeAndLeavesForTheMenu) {
    run->ProjectContainer().Resolve<MainGame::ClearTimeCounter>()->SetGameTime(3725);
    Travel("final");
    scenes.ActiveScene().Find("Hud/Skip")->GetComponent<engine::Button>()->OnPointerClick();
    auto* view = scenes.ActiveScene().Find("Hud/EndGame")->GetComponent<MainGame::UI::EndGameView>();
    ASSERT_TRUE(view->IsOpened());
    EXPECT_NEAR(view->GameTime(), 3725, 1);  // the run's clock ran on while the scene loaded
    EXPECT_THAT(log.Messages(), Contains("End game view: 1h 2m 5s"));
    EXPECT_FALSE(run->ProjectContainer().Resolve<MainGame::Serialization::GameProgress>()->CanContinue());

    view->EndGame();
    WaitFor("menu");
    EXPECT_THAT(log.Messages(), Contains("End game view closed"));
}

}  // namespace
