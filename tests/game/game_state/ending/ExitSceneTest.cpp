// Leaving a scene: the end-of-scene animations in priority order, then the game ender's load; a travel
// picked on the map; the bookkeeping of a completed game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/content/Content.h"
#include "engine/content/SceneContext.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/IAnimatable.h"
#include "game/game_state/ClearTimeCounter.h"
#include "game/game_state/CompleteGame.h"
#include "game/game_state/ExitScene.h"
#include "game/game_state/GameEnder.h"
#include "game/game_state/GameSettings.h"
#include "game/game_state/GameState.h"
#include "game/game_state/Records.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/cutscenes/Travel.h"
#include "game/game_state/data/DifficultyData.h"
#include "game/game_state/save/CompleteGameSerializer.h"
#include "game/game_state/save/GameProgress.h"
#include "game/save/GeneralSerializationData.h"
#include "support/World.h"

namespace ending_test {
namespace {

using MainGame::Animations::EndGameType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Writes "<name> <type>" when it starts; a gated one ends when its gate opens, a failing one throws.
class RecordingAnimation final : public MainGame::Animations::IEndGameAnimation {
public:
    RecordingAnimation(std::vector<std::string>& trace, std::string name)
        : _trace(trace), _name(std::move(name)) {}
    // The first line is written before anything can fail or wait, the "ended" line only on a
    // normal finish. A trace with a start but no end therefore means the animation is still
    // waiting or has thrown. The exception stays in the returned task.
    engine::Task<> EndGame(EndGameType type) override {
        _trace.push_back(_name + " " + std::to_string(static_cast<int>(type)));
        if (fail) throw std::runtime_error("the animation broke");
        if (gated) {
            auto wait = gate.GetTask();
            co_await wait;
        }
        _trace.push_back(_name + " ended");
    }
    bool gated = false;
    bool fail = false;
    engine::TaskCompletionSource<void> gate;

private:
    std::vector<std::string>& _trace;
    std::string _name;
};

class ExitSceneTest : public ::testing::Test {
protected:
    // Uses a real transfer and ender so the trace covers the load as well. The menu is loaded
    // before the transfer exists, so the starting scene leaves no line in the trace.
    ExitSceneTest() {
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        engine::SceneContext::InstallSceneSource(world.scenes);
        world.scenes.LoadScene("flow/Menu");
        transfer = std::make_shared<MainGame::Scenes::SceneTransfer>(scenes);
        ender = std::make_shared<MainGame::GameEnder>(scenes, transfer);
        exit = std::make_shared<MainGame::ExitScene>(ender);
        (void)ender->OnRestart.Subscribe([this] { trace.push_back("restart"); });
        (void)transfer->OnSceneLoaded.Subscribe(
            [this] { trace.push_back("load " + world.scenes.ActiveScene().path()); });
    }

    hush_test::World world;
    // The last two references are left empty on purpose; Abduction returns one of them, which
    // serves the test of a scene that is not set.
    std::shared_ptr<const MainGame::Data::Scenes::ScenesData> scenes =
        std::make_shared<MainGame::Data::Scenes::ScenesData>(
            engine::SceneReference{"flow/Menu"}, engine::SceneReference{"flow/Level"},
            engine::SceneReference{}, engine::SceneReference{});
    std::shared_ptr<MainGame::Scenes::SceneTransfer> transfer;
    std::shared_ptr<MainGame::GameEnder> ender;
    std::shared_ptr<MainGame::ExitScene> exit;
    std::vector<std::string> trace;
};

TEST_F(ExitSceneTest, PlaysAnimationsByPriorityThenLoadsTheWaysScene) {
    struct Case {
        const char* name;
        std::function<engine::Task<>(MainGame::ExitScene&)> leave;
        // The number the animations are told for this way out, followed by the lines expected once
        // they have ended.
        int type;
        std::vector<std::string> tail;
    };
    const Case cases[] = {
        {"travel",
         [](auto& e) { return e.MoveToScene(engine::SceneReference{"flow/Level"}); },
         0,
         {"load flow/Level"}},
        {"menu", [](auto& e) { return e.EndGame(); }, 1, {"load flow/Menu"}},
        {"restart", [](auto& e) { return e.RestartGame(); }, 2, {"restart", "load flow/Level"}},
        {"complete", [](auto& e) { return e.CompleteGame(); }, 4, {"load flow/Menu"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        // Each way gets a fresh exit, because an exit stays marked as ending and keeps the
        // animations added to it.
        MainGame::ExitScene scene(ender);
        RecordingAnimation low(trace, "low"), first(trace, "first"), second(trace, "second"),
            top(trace, "top");
        // Added out of order on purpose. Higher numbers play first and equal ones in the order
        // they were added, so priorities -1, 0, 3, 0 give top, first, second, low.
        scene.Add(&low, -1);
        scene.Add(&first, 0);
        scene.Add(nullptr, 5);  // ignored
        scene.Add(&top, 3);
        scene.Add(&second, 0);
        EXPECT_FALSE(scene.IsEnding());
        auto run = c.leave(scene);
        // The exit counts as ending from the call itself, before a frame has passed, so other code
        // can already tell that the scene is being left.
        EXPECT_TRUE(scene.IsEnding());
        world.Step(10);
        const std::string t = std::to_string(c.type);
        // Each "ended" comes before the next start, which shows the animations run one after
        // another and not side by side. The tail can follow only after the lowest priority has
        // finished.
        std::vector<std::string> expected = {"top " + t,    "top ended",    "first " + t, "first ended",
                                             "second " + t, "second ended", "low " + t,   "low ended"};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(trace, expected);
    }
}

TEST_F(ExitSceneTest, RestartClearsOnlyAfterEveryRestartAnimationHasEnded) {
    RecordingAnimation slow(trace, "slow");
    slow.gated = true;
    exit->Add(&slow, 0);
    exit->RestartGame().Forget();
    world.Step(5);
    // Five frames with the gate closed bring neither the restart event nor a load. Both wait for
    // the animation, however long it takes.
    EXPECT_THAT(trace, ElementsAre("slow 2"));
    slow.gate.SetResult();
    world.Step(10);
    EXPECT_THAT(trace, ElementsAre("slow 2", "slow ended", "restart", "load flow/Level"));
}

TEST_F(ExitSceneTest, AFailingAnimationEndsTheExitAndTheSceneStays) {
    // The broken one has the higher priority, so the other would come after it. Its missing line
    // shows that the sequence is abandoned at the first failure.
    RecordingAnimation broken(trace, "broken"), after(trace, "after");
    broken.fail = true;
    exit->Add(&broken, 1);
    exit->Add(&after, 0);
    auto run = exit->EndGame();
    world.Step(3);
    // The exception is kept in the task and does not leave EndGame, so whoever holds the task has
    // to look at it.
    EXPECT_TRUE(run.IsFaulted());
    EXPECT_THAT(trace, ElementsAre("broken 1"));
    // A failure does not take the mark back: this exit still reports that it is ending although
    // the menu remains the active scene.
    EXPECT_TRUE(exit->IsEnding());
    EXPECT_EQ(world.scenes.ActiveScene().path(), "flow/Menu");
}

TEST_F(ExitSceneTest, AnEmptySceneReferenceLoadsNothingWithAnError) {
    // Calls the ender directly, without an exit or animations, so the empty trace speaks for the
    // load alone.
    ender->MoveToScene(scenes->Abduction());
    world.Step(3);
    EXPECT_TRUE(trace.empty());
    EXPECT_THAT(world.Log(), testing::Contains(HasSubstr("not set: nothing is loaded")));
    EXPECT_GE(world.log.Count(engine::LogType::Error), 1u);
}

// A cutscene that waits for its gate.
class GateCutscene final : public engine::Behaviour, public MainGame::IAnimatable {
public:
    HUSH_CLONABLE(GateCutscene)
    GateCutscene() = default;
    // Copies the base only, so a clone gets a closed gate of its own and is not released by the
    // original's.
    GateCutscene(const GateCutscene& other) : engine::Behaviour(other) {}
    engine::Task<> Play() override {
        auto wait = gate.GetTask();
        co_await wait;
    }
    engine::TaskCompletionSource<void> gate;
};

TEST_F(ExitSceneTest, TravelAnnouncesPlaysItsCutsceneAndLeavesForThePickedScene) {
    RecordingAnimation page(trace, "page");
    // An animation on the exit marks the moment the exit begins, which must be after the cutscene
    // and not together with it.
    exit->Add(&page, 3);
    auto selector = std::make_shared<MainGame::Scenes::SceneIconSelector>();
    auto& cutscene = world.Scene().CreateGameObject("TravelCutscene").AddComponent<GateCutscene>();
    MainGame::Travel travel(exit, selector, engine::Ref<MainGame::IAnimatable>(&cutscene));
    (void)travel.OnTravel.Subscribe([&] { trace.push_back("travel"); });
    const MainGame::Scenes::SceneIcon icon{MainGame::Scenes::SceneArgs(engine::SceneReference{"flow/Level"})};

    // An icon that cannot be picked is reported through the same selector and must cause neither
    // the announcement nor the cutscene.
    selector->Select(icon, MainGame::SelectResult::Unavailable);
    world.Step(2);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(travel.IsAnimating());

    selector->Select(icon, MainGame::SelectResult::Available);
    world.Step(2);
    EXPECT_TRUE(travel.IsAnimating());
    // The announcement comes before the cutscene has ended, while "page" is still missing: the
    // exit starts only when the gate opens.
    EXPECT_THAT(trace, ElementsAre("travel"));
    cutscene.gate.SetResult();
    world.Step(10);
    EXPECT_FALSE(travel.IsAnimating());
    EXPECT_THAT(trace, ElementsAre("travel", "page 0", "page ended", "load flow/Level"));
}

TEST_F(ExitSceneTest, TravelWithoutACutsceneLeavesAtOnceAndStopsListeningWhenDisposed) {
    auto selector = std::make_shared<MainGame::Scenes::SceneIconSelector>();
    MainGame::Travel travel(exit, selector);
    const MainGame::Scenes::SceneIcon icon{MainGame::Scenes::SceneArgs(engine::SceneReference{"flow/Level"})};
    // Disposed before the selection, so the ten frames that follow show that the selector no
    // longer reaches it.
    travel.Dispose();
    selector->Select(icon, MainGame::SelectResult::Available);
    world.Step(10);
    EXPECT_TRUE(trace.empty());

    // A second travel on the same selector and exit proves the selection itself works, so the
    // silence above was due to the disposal. With no cutscene to wait for, the load is the only
    // line.
    MainGame::Travel listening(exit, selector);
    selector->Select(icon, MainGame::SelectResult::Available);
    world.Step(10);
    EXPECT_THAT(trace, ElementsAre("load flow/Level"));
}

}  // namespace
}  // namespace ending_test
