// Cutscene-only scenes (tests/content/scenes/isolated, a 2 s timeline moving Cutscene/Door from z 1 to 3):
// the wait for a video with its skips ignored, the next scene loaded once through the timeline's stop, and
// the final scene completing the game with the clear time read before the completion clears it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../GameStateFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/animation/VideoPlayer.h"
#include "engine/content/Content.h"
#include "engine/content/SceneContext.h"
#include "engine/core/Format.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UI.h"
#include "game/composition/FinalInstaller.h"
#include "game/core/PlatformSettings.h"
#include "game/game_state/ClearTimeCounter.h"
#include "game/game_state/CompleteGame.h"
#include "game/game_state/Cursor.h"
#include "game/game_state/GameEnder.h"
#include "game/game_state/Records.h"
#include "game/game_state/data/SoundsDataInstaller.h"
#include "game/game_state/save/CompleteGameSerializer.h"
#include "game/game_state/save/GameProgress.h"
#include "game/player/InputSystem.h"
#include "game/save/GeneralSerializationData.h"
#include "game/ui/cutscenes/IsolatedCutscene.h"
#include "game/ui/cutscenes/IsolatedCutsceneContent.h"
#include "game/ui/cutscenes/IsolatedFinalCutscene.h"
#include "game/ui/gameover/EndGameView.h"
#include "game/ui/gameover/GameOverContent.h"

namespace isolated_cutscene_test {
namespace {

using MainGame::Difficulty;
using MainGame::Cutscenes::IsolatedCutscene;
using MainGame::UI::EndGameView;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// The project's services the cutscene scenes are injected from, over the game state fixture's transfer.
struct IsolatedWorld : hush_test::GameStateWorld {
    // Content types are registered before the sound asset or a scene is loaded, then the services
    // are built in the order they need each other, bound, and handed to the scene context. The
    // test keeps the same shared pointers the container gets, so what a scene does to the counter,
    // the records or the input can be checked from outside.
    explicit IsolatedWorld(Platforms platform = Platforms::Mobile) {
        engine::UI::RegisterContent();
        engine::RegisterAnimationContent();
        engine::SceneContext::RegisterContent();
        MainGame::Data::Sounds::RegisterSoundsContent();
        MainGame::Cutscenes::RegisterIsolatedCutsceneContent();
        MainGame::UI::RegisterGameOverContent();
        engine::Content::RegisterComponent<FinalInstaller>("FinalInstaller");
        engine::SceneContext::InstallSceneSource(world.scenes);

        store = std::make_shared<MainGame::Serialization::GeneralSerializationData>();
        counter = std::make_shared<MainGame::ClearTimeCounter>();
        // The state and the counter are passed twice, as serializers and as clearables, so
        // clearing the progress also sets the clear time back to 0. The final scene therefore has
        // to read the time first. The ender given here is a separate instance from the one bound
        // below.
        progress = std::make_shared<MainGame::Serialization::GameProgress>(
            std::vector<std::shared_ptr<MainGame::Serialization::IProgressSerializer>>{state, counter},
            std::vector<std::shared_ptr<MainGame::Serialization::IClearable>>{state, counter}, store, state,
            std::make_shared<MainGame::GameEnder>());
        records = std::make_shared<MainGame::Records>(store);
        // Built from the asset's data as an object of this world, so the current snapshot read by
        // Snapshot belongs to the instance the scene is injected with.
        sounds = std::make_shared<MainGame::Data::Sounds::SoundsData>(
            engine::Content::LoadAsset<MainGame::Data::Sounds::SoundsDataInstaller>("Sounds/Full")->Data());
        input = std::make_shared<MainGame::Input::InputSystem>(nullptr, nullptr, nullptr);
        // Only the menu and the level are set. The two empty references are enough because no test
        // here leaves for them.
        ender = std::make_shared<MainGame::GameEnder>(
            std::make_shared<MainGame::Data::Scenes::ScenesData>(
                engine::SceneReference{"flow/Menu"}, engine::SceneReference{"flow/Level"},
                engine::SceneReference{}, engine::SceneReference{}),
            transfer);

        auto& c = *world.container;
        c.Bind<MainGame::GameEnder>().AsSingle().FromInstance(ender);
        c.Bind<MainGame::GameSettings>().AsSingle().FromInstance(settings);
        c.Bind<MainGame::Serialization::CompleteGameSerializer>().AsSingle().FromInstance(
            std::make_shared<MainGame::Serialization::CompleteGameSerializer>(store));
        c.Bind<MainGame::Serialization::GameProgress>().AsSingle().FromInstance(progress);
        c.Bind<MainGame::Records>().AsSingle().FromInstance(records);
        c.Bind<MainGame::ClearTimeCounter>().AsSingle().FromInstance(counter);
        c.Bind<MainGame::Scenes::SceneTransfer>().AsSingle().FromInstance(transfer);
        c.Bind<MainGame::Data::Sounds::SoundsData>().AsSingle().FromInstance(sounds);
        c.Bind<MainGame::Input::InputSystem>().AsSingle().FromInstance(input);
        c.Bind<PlatformSettings>().AsSingle().FromInstance(
            std::make_shared<PlatformSettings>(true, platform));
        c.Build();
        // The container is passed as a raw pointer and must be built by now, since scenes loaded
        // later are injected from it.
        engine::SceneContext::SetProjectContainer(world.container.get());

        // Every transfer started, by the scene it leaves for (current from the moment it was made), and
        // loaded.
        (void)transfer->OnSceneLoading.Subscribe([this] { ++transfers; });
        (void)transfer->OnSceneLoaded.Subscribe([this] { loads.push_back(world.Scene().path()); });
    }
    // A destructor body runs before the base is destroyed, so the context drops its raw pointer
    // while the container still exists and is not left with a dangling one.
    ~IsolatedWorld() { engine::SceneContext::SetProjectContainer(nullptr); }

    // Loads the scene as the current one; its routines start with the next frame.
    void Load(const std::string& path) {
        // This goes straight to the scene manager and not through the transfer, so loading the
        // scene under test adds nothing to transfers or loads.
        world.scenes.LoadScene(path);
        director = world.Scene().Find("Cutscene")->GetComponent<engine::PlayableDirector>();
        door = world.Scene().Find("Cutscene/Door");
        skip = world.Scene().Find("Hud/Skip")->GetComponent<engine::Button>();
    }
    // Every way a player skips: the button, back, pause.
    void PressEverySkip() {
        // The three inputs are raised in a row with no frame between them, so a cutscene that
        // reacts to more than one shows it as a second transfer or a repeated stop.
        skip->OnPointerClick();
        input->OnBack.Invoke();
        input->OnPause.Invoke();
    }
    // The door tells which frame of the timeline is applied: z is 1 at the start and 3 at the end.
    // Director time alone would not show whether the scene was really posed.
    [[nodiscard]] float DoorZ() const { return door->transform().localPosition().z; }
    // With no snapshot chosen yet this gives an empty name, so a comparison fails with a readable
    // message and no null pointer is followed.
    [[nodiscard]] std::string Snapshot() const {
        return sounds->CurrentSnapshot() ? sounds->CurrentSnapshot()->name() : "";
    }

    std::shared_ptr<MainGame::Serialization::GeneralSerializationData> store;
    std::shared_ptr<MainGame::ClearTimeCounter> counter;
    std::shared_ptr<MainGame::Serialization::GameProgress> progress;
    std::shared_ptr<MainGame::Records> records;
    std::shared_ptr<MainGame::Data::Sounds::SoundsData> sounds;
    std::shared_ptr<MainGame::Input::InputSystem> input;
    std::shared_ptr<MainGame::GameEnder> ender;
    // Counts transfers as they start, while loads grows when one has finished. Together they tell
    // a load begun twice from one that completed on the wrong scene.
    int transfers = 0;
    std::vector<std::string> loads;
    // These three point into the scene found by Load and are null before it. The scene owns the
    // objects, so the pointers must not be used once another scene has replaced it.
    engine::PlayableDirector* director = nullptr;
    engine::GameObject* door = nullptr;
    engine::Button* skip = nullptr;
};

TEST(IsolatedCutscene, SkipsAreIgnoredWhileTheVideoPreparesAndTheTimelineHoldsItsFirstFrame) {
    IsolatedWorld w;
    w.Load("isolated/Video");
    auto* cutscene = w.world.Scene().Find("Cutscene")->GetComponent<IsolatedCutscene>();
    w.world.Step();
    // Paused, not Stopped, is the state to keep while waiting: a stop counts as the end of the
    // cutscene and would load the next scene.
    EXPECT_EQ(w.director->state(), engine::PlayState::Paused);
    EXPECT_FLOAT_EQ(w.DoorZ(), 1);  // the first frame shows while the video prepares
    EXPECT_FALSE(cutscene->Playing());
    EXPECT_EQ(w.Snapshot(), "CutsceneWithoutMusic");
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);

    w.PressEverySkip();
    // Ten frames still fall within the 0.5 s of preparation. They give a skip that was only
    // postponed the chance to show itself.
    w.world.Step(10);
    EXPECT_EQ(w.director->state(), engine::PlayState::Paused);
    EXPECT_DOUBLE_EQ(w.director->time(), 0);
    EXPECT_EQ(w.transfers, 0);

    // Ready after 0.5 s of real time: the timeline runs on from where it held.
    w.world.StepSeconds(0.5);
    EXPECT_TRUE(cutscene->Playing());
    EXPECT_EQ(w.director->state(), engine::PlayState::Playing);
    // The 0.5 s come on top of the 11 frames already waited, so the timeline has run for roughly
    // those 11 frames: more than 0, yet less than 0.2 s. Had the wait counted as timeline time, it
    // would stand beyond 0.5.
    EXPECT_GT(w.director->time(), 0);
    EXPECT_LT(w.director->time(), 0.2);
}

TEST(IsolatedCutscene, AVideoThatIsNeverReadyDelaysTheTimelineByThePrepareTimeoutAtMost) {
    struct Case {
        float prepareTime;
        double resumesAfter;  // seconds
    };
    // The expected delay is the smaller of the prepare time and the timeout: 0.25 and 0.5 pass
    // unchanged, while 5 is cut to 1. The negative time is the video that never gets ready, and it
    // also ends at 1.
    const Case cases[] = {{0.25f, 0.25}, {0.5f, 0.5}, {-1, 1}, {5, 1}};  // the scene's timeout is 1 s
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Format("prepare time {0}", c.prepareTime));
        IsolatedWorld w;
        w.Load("isolated/Video");
        // Changed before the first Step, because the scene's routines start with the next frame
        // and would otherwise begin waiting with the scene's own prepare time.
        w.world.Scene()
            .Find("Cutscene/Video")
            ->GetComponent<engine::VideoPlayer>()
            ->SetPrepareTime(c.prepareTime);
        auto* cutscene = w.world.Scene().Find("Cutscene")->GetComponent<IsolatedCutscene>();
        int frames = 0;
        // The frame limit keeps the loop finite should the cutscene never start playing.
        while (!cutscene->Playing() && frames < 200) {
            w.world.Step();
            ++frames;
        }
        // Readiness is seen only on whole frames, and the first frame also starts the routine, so
        // the count may be off by a frame or two. The 2.5 frames allow for that.
        EXPECT_NEAR(frames * hush_test::World::kFrame, c.resumesAfter, 2.5 * hush_test::World::kFrame);
    }
}

TEST(IsolatedCutscene, TheNextSceneLoadsOnceWhenTheTimelineStopsSkippedOrByItself) {
    for (const bool skipped : {true, false}) {
        SCOPED_TRACE(skipped ? "skipped" : "played to its end");
        IsolatedWorld w;
        w.Load("isolated/Plain");
        auto* cutscene = w.world.Scene().Find("Cutscene")->GetComponent<IsolatedCutscene>();
        w.world.Step();
        EXPECT_TRUE(cutscene->Playing());  // no video: playing at once
        EXPECT_EQ(w.director->state(), engine::PlayState::Playing);
        if (skipped) {
            // No frame passes between the input and the checks below: the jump to the end, the
            // stop and the start of the transfer all happen inside this call.
            w.input->OnBack.Invoke();
            EXPECT_FLOAT_EQ(w.DoorZ(), 3);  // jumped to the last frame
            EXPECT_EQ(w.director->state(), engine::PlayState::Stopped);
            w.PressEverySkip();  // a skip while the next scene loads does nothing more
        } else {
            // One frame has already played, so 1.9 s more stops just short of the 2 s end and
            // nothing may be loading yet. The next 0.2 s carry the timeline past it.
            w.world.StepSeconds(1.9);
            EXPECT_EQ(w.transfers, 0);
            w.world.StepSeconds(0.2);
        }
        EXPECT_EQ(w.transfers, 1);
        EXPECT_EQ(w.transfer->CurrentScene(), "isolated/Next");
        // The transfer names its target at once, but the world's active scene changes only when
        // the load completes in later frames.
        w.world.Step(10);
        EXPECT_EQ(w.world.Scene().path(), "isolated/Next");
        EXPECT_THAT(w.loads, ::testing::ElementsAre("isolated/Next"));
        EXPECT_EQ(w.transfers, 1);
        // The counts stay at 1 even if a second request was made and turned down, so the log is
        // searched for that refusal too.
        EXPECT_THAT(w.world.Log(), Not(Contains(HasSubstr("already loading"))));
    }
}

TEST(IsolatedCutscene, TheFinalCompletesTheGameAndOpensTheEndViewWithTheClearTimeBeforeTheClear) {
    // The platform decides a single expectation here: the cursor is visible after the ending on PC
    // and stays hidden on mobile.
    for (const Platforms platform : {Platforms::Mobile, Platforms::PC}) {
        SCOPED_TRACE(engine::Format("{0}", platform));
        IsolatedWorld w(platform);
        w.NewGame(Difficulty::Hard);
        w.counter->SetGameTime(3725.9f);
        // Hidden beforehand, so a visible cursor at the end can only come from the ending.
        MainGame::Cursor::Hide();
        w.Load("isolated/Final");
        auto* view = w.world.Scene().Find("Hud/EndGame")->GetComponent<EndGameView>();
        w.world.Step();
        EXPECT_EQ(w.Snapshot(), "CutsceneWithoutMusic");
        EXPECT_EQ(w.director->state(), engine::PlayState::Playing);

        w.skip->OnPointerClick();
        EXPECT_EQ(w.director->state(), engine::PlayState::Stopped);
        ASSERT_TRUE(view->IsOpened());
        // The view still holds 3725.9 while the counter already reads 0, which pins the order: the
        // time is read for the view and the record, and only then is the progress cleared.
        EXPECT_FLOAT_EQ(view->GameTime(), 3725.9f);
        EXPECT_EQ(w.counter->GameTime(), 0.0f);  // the progress was cleared after the time was read
        MainGame::GameTime record;
        ASSERT_TRUE(w.records->TryGetValue(Difficulty::Hard, record));
        EXPECT_FLOAT_EQ(record.CleanTime, 3725.9f);
        // 3725.9 s are 3600 + 120 + 5.9, so the text reads 1h 2m 5s: the fraction is cut off, not
        // rounded up to 6.
        EXPECT_THAT(w.world.Log(), Contains("End game view: 1h 2m 5s"));
        EXPECT_EQ(MainGame::Cursor::Visible(), platform == Platforms::PC);

        // The final has ended: back and pause no longer touch the timeline.
        w.PressEverySkip();
        EXPECT_DOUBLE_EQ(w.director->time(), 0);
        EXPECT_EQ(w.director->state(), engine::PlayState::Stopped);

        // The view's menu button leaves through the exit, which closes the view on the way to the menu.
        view->EndGame();
        // The view closes within the call, while the menu scene needs the frames that follow.
        EXPECT_TRUE(view->Closed());
        w.world.Step(10);
        EXPECT_EQ(w.world.Scene().path(), "flow/Menu");
        EXPECT_THAT(w.loads, ::testing::ElementsAre("flow/Menu"));
    }
}

// Its director stops when the scene goes, which is no end of the cutscene: nothing loads, nothing completes.
TEST(IsolatedCutscene, ASceneLeftWhileItsCutscenePlaysLoadsAndCompletesNothing) {
    // Each scene has its own wrong outcome to rule out: the plain one could load its next scene,
    // the final one could complete the game.
    for (const char* scene : {"isolated/Plain", "isolated/Final"}) {
        SCOPED_TRACE(scene);
        IsolatedWorld w;
        w.NewGame(Difficulty::Hard);
        // A time other than 0 makes both mistakes visible: a completion would leave a record for
        // Hard and set the counter back to 0.
        w.counter->SetGameTime(50);
        w.Load(scene);
        w.world.Step();
        // Stops the test here if the timeline is not running, since leaving an idle cutscene would
        // prove nothing.
        ASSERT_EQ(w.director->state(), engine::PlayState::Playing);
        // Replaces the scene without the transfer, so a transfer counted below could only have
        // been started by the cutscene.
        w.world.scenes.LoadScene("flow/Menu");
        w.world.Step(10);
        EXPECT_EQ(w.transfers, 0);
        EXPECT_EQ(w.world.Scene().path(), "flow/Menu");
        MainGame::GameTime record;
        EXPECT_FALSE(w.records->TryGetValue(Difficulty::Hard, record));
        EXPECT_EQ(w.counter->GameTime(), 50.0f);
    }
}

}  // namespace
}  // namespace isolated_cutscene_test
