// The demo's lever cutscene in the whole game: the run's lines in order, then, in-process on the demo
// location, what the cutscene does to the player and the camera (the continuous lock, the virtual camera,
// the subtitle and the vibration of its timeline, the lens and the camera coming back), a skip by Back,
// a cancelled play and a cutscene started while the player hides.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Run.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/input/InputManager.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/composition/GameContent.h"
#include "game/composition/GameRun.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/HidePlayer.h"
#include "game/game_state/IShelter.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"
#include "game/game_state/data/CameraSettings.h"
#include "game/player/Player.h"
#include "game/presentation/cutscenes/DefaultCutScene.h"
#include "game/ui/LocalizedText.h"
#include "support/TempFolder.h"

namespace {

using MainGame::Cutscenes::CutScenePlayer;
using ::testing::ElementsAre;

// A hiding place of the test: counts what the cutscene player does to it.
class ScenarioLocker final : public engine::Behaviour, public MainGame::IShelter {
public:
    // The hiding test relies on these permissions as they come by default: once they are current
    // again, the player has to be locked.
    std::shared_ptr<MainGame::ContiniousPermissions> Permessions() override { return data.Permissions; }
    void Interrupt() override { ++interrupts; }
    void Back() override {}
    engine::Transform* DefaultCameraPoint() const override { return nullptr; }
    // There is nothing to wait for here: the lone co_return makes this a coroutine, which is what
    // lets it return a Task.
    engine::Task<> PlayCatchAnimation(MainGame::Presentation::CatchCutsceneManager&,
                                      engine::CancellationToken) override {
        co_return;
    }
    void Restore() override { ++restores; }
    engine::Vector3 Position() const override { return transform().position(); }
    engine::Quaternion Rotation() const override { return transform().rotation(); }
    MainGame::AntagonistBrain::InterestType InterestType() const override {
        return MainGame::AntagonistBrain::InterestType::Shelter;
    }
    float Weight() const override { return 1; }
    bool Available() const override { return true; }
    void ResetAvailable() override {}
    engine::Task<> Interact(engine::CancellationToken) override { co_return; }

    MainGame::ContiniousPermissions::Data data;
    int interrupts = 0;
    // Counted rather than flagged, so that a second restore in one cutscene fails the check for
    // exactly one.
    int restores = 0;
};

// The tolerance holds for each axis and not for the distance: at 0.01, an offset of (0.009, 0.009,
// 0.009) passes although it is about 0.016 long. The checks are non-fatal, so one failure reports
// every axis that is off.
void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// StartDemo fills the fixture and is called by the tests that play in-process; the test of the
// executable leaves it out, so `run` and the pointers stay null there.
class CutsceneScenario : public ::testing::Test {
protected:
    ~CutsceneScenario() override {
        // The run ends while the application, the scenes, the input and the resolved services
        // still exist. Left to member destruction, the services would be released first, because
        // they are declared after `run`.
        run.reset();
        // The content root is static and outlives the fixture. StartDemo leaves it at the demo's
        // content, so it is set back for the tests that follow in this process.
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    }

    // The demo location, started from the menu as a new game, with the lever's cutscene at hand. The test
    // content is read first: a cutscene player with a held start part, and the timeline of that part.
    void StartDemo() {
        CompositeRoot::RegisterGameContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        // Both assets are kept in shared pointers, so the start-part test can still use them after
        // the root has moved to the demo's content.
        startedTemplate = engine::Content::LoadTemplate("cutscenes/StartedCutscene");
        slide = engine::Content::LoadAsset<engine::TimelineAsset>("cutscenes/Timelines/Slide");
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/content");
        // Also static state: default settings on each start keep the values of an earlier test
        // out.
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        input.Configure("Input/Default");
        run = std::make_unique<CompositeRoot::GameRun>(app, scenes, input);
        run->Boot();
        run->StartNewGame();
        // What follows dereferences the scene container and the objects found by name without a
        // null check, so the demo scene has to be up after these five frames.
        app.StepFrames(5);

        engine::Container& level = *run->SceneContainer();
        control = level.Resolve<MainGame::ContinuousControl>();
        hide = level.Resolve<MainGame::HidePlayer>();
        player = level.Resolve<MainGame::Character::Player>();
        settings = level.Resolve<MainGame::Data::CameraSettings>();
        // The names looked up from here on are those of the demo scene; an object renamed there
        // must be renamed here too.
        engine::GameObject& object = *scenes.ActiveScene().Find("LeverCutscene");
        cutscene = object.GetComponent<CutScenePlayer>();
        timeline = object.GetComponent<MainGame::Cutscenes::DefaultCutScene>();
        director = object.GetComponent<engine::PlayableDirector>();
        shot = object.transform().Find("Shot");
        subtitle =
            scenes.ActiveScene().Find("CutsceneHud/Subtitle")->GetComponent<MainGame::UI::LocalizedText>();
        camera = engine::Camera::main();
        // A failed ASSERT leaves only this function, which is why the tests wrap StartDemo in
        // ASSERT_NO_FATAL_FAILURE. The trace is subscribed after it, so it begins with the test's
        // own Play.
        ASSERT_NE(camera, nullptr);
        (void)cutscene->OnEnter.Subscribe([this] { trace.push_back("enter"); });
        (void)cutscene->OnExit.Subscribe([this] { trace.push_back("exit"); });
    }
    // Steps until `play` has ended (at most `seconds`); false when it has not.
    bool Finish(engine::Task<>& play, double seconds = 8) {
        // Time is counted in frames at 60 a second: the default 8 s allows 480 steps, 0.1 s allows
        // 6. A task that has already ended takes no step.
        for (int frame = 0; frame < seconds * 60 && !play.IsCompleted(); ++frame) app.StepFrames(1);
        if (!play.IsCompleted()) return false;
        play.GetResult();
        return true;
    }
    // The camera under its rig at the rig's own pose: where the gameplay camera belongs.
    void ExpectCameraBack() {
        // The pose is compared in the rig's space, so the check holds wherever the player stands
        // and looks.
        ExpectNear(camera->transform().localPosition(), {0, 0, 0});
        EXPECT_LT(engine::Rotation::Angle(camera->transform().localRotation(), engine::Rotation::identity),
                  0.1f);
    }

    // The order of these members matters: the scenes and the input take the application by
    // reference, and the folder, declared first, is removed last, after everything that may write
    // to it.
    hush_test::TempDataFolder folder;
    engine::LogCapture log;
    engine::Application app;
    engine::SceneManager scenes{app};
    engine::InputManager input{app};
    std::unique_ptr<CompositeRoot::GameRun> run;
    std::shared_ptr<const engine::ObjectTemplate> startedTemplate;
    std::shared_ptr<const engine::TimelineAsset> slide;

    std::shared_ptr<MainGame::ContinuousControl> control;
    std::shared_ptr<MainGame::HidePlayer> hide;
    std::shared_ptr<MainGame::Character::Player> player;
    std::shared_ptr<MainGame::Data::CameraSettings> settings;
    // Plain pointers into the demo scene, which owns the objects: they are valid only while the
    // run keeps that scene loaded.
    CutScenePlayer* cutscene = nullptr;
    MainGame::Cutscenes::DefaultCutScene* timeline = nullptr;
    engine::PlayableDirector* director = nullptr;
    engine::Transform* shot = nullptr;
    MainGame::UI::LocalizedText* subtitle = nullptr;
    engine::Camera* camera = nullptr;
    std::vector<std::string> trace;
};

// What `make run` shows of the cutscene, in this order among the other lines.
TEST_F(CutsceneScenario, TheDemoRunUsesTheLeverAndPlaysItsCutscene) {
    // The executable gets a data folder of its own, so it finds no progress saved by another run.
    hush_test::TempDataFolder data;
    const auto result = hush_test::RunHush({"--data-dir", data.Path().string(), "--seed", "15"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::vector<std::string> expected = {"Used: Lever",
                                               "Cutscene LeverCutscene: enter",
                                               "Subtitle: Demo/LeverCreaks",
                                               "Haptics: constant 0.5 150 10",
                                               "Haptics: stop",
                                               "Cutscene LeverCutscene: exit",
                                               "Camera field of view 60"};
    ASSERT_TRUE(hush_test::LinesInOrder(result.output, expected));
    // An exception that is only logged would leave the exit code at 0, so the output is searched
    // for it as well.
    EXPECT_THAT(result.output, ::testing::Not(::testing::HasSubstr("Exception")));
}

TEST_F(CutsceneScenario, TheCutsceneHoldsThePlayerTakesTheCameraAndGivesItBack) {
    ASSERT_NO_FATAL_FAILURE(StartDemo());
    // Created before Play, so that the record covers the vibration from its first call.
    engine::HapticsRecord haptics;
    // At `stopped`, after the cutscene's own handler: the lens and the brain as it left them.
    float nearAtStop = 0, farAtStop = 0, fovAtStop = 0;
    // Starts as true so that a `stopped` that never fires fails the EXPECT_FALSE below instead of
    // passing it.
    bool brainAtStop = true;
    auto* brain = camera->GetComponent<engine::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    (void)director->stopped.Subscribe([&](engine::PlayableDirector&) {
        nearAtStop = camera->nearClipPlane();
        farAtStop = camera->farClipPlane();
        fovAtStop = camera->fieldOfView();
        brainAtStop = brain->enabled();
    });
    const engine::Vector3 standing = player->Position();
    // The stick held forward through the whole cutscene.
    input.Play(engine::InputScript().SetAxis(0, "MovementForward", 1));

    // Play runs up to its first wait before it returns: the enter event, the continuous control
    // and the lock are checked with no frame stepped.
    auto play = cutscene->Play();
    EXPECT_THAT(trace, ElementsAre("enter"));
    EXPECT_EQ(control->CurrentContinuous(), cutscene);
    EXPECT_EQ(cutscene->Permessions()->PlayerLock(), MainGame::PlayerLock::LockFull);
    EXPECT_TRUE(player->Locked());
    // A single frame is enough for the camera to stand at the shot with the shot's lens of 40: the
    // brain cuts to it and does not blend.
    app.StepFrames(1);
    EXPECT_TRUE(brain->enabled());
    ExpectNear(camera->transform().position(), shot->position());
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40);
    app.StepSeconds(0.75);
    EXPECT_EQ(subtitle->Term(), "Demo/LeverCreaks");

    ASSERT_TRUE(Finish(play));
    EXPECT_THAT(trace, ElementsAre("enter", "exit"));
    EXPECT_FALSE(brainAtStop);
    EXPECT_FLOAT_EQ(nearAtStop, settings->ClippingPlanesNear());
    EXPECT_FLOAT_EQ(farAtStop, settings->ClippingPlanesFar());
    EXPECT_FLOAT_EQ(fovAtStop, 40) << "the field of view is tweened back, not set";
    // The task ends only after the lens tween, so the value that was still 40 at `stopped` has
    // reached the settings' own by now.
    EXPECT_FLOAT_EQ(camera->fieldOfView(), settings->Fow());
    ExpectCameraBack();
    // The stick was held all along, so a player still within 0.01 of the start shows that the lock
    // worked.
    ExpectNear(player->Position(), standing, 0.01f);
    EXPECT_FALSE(control->IsContinuous());
    EXPECT_FALSE(player->Locked());

    std::vector<engine::HapticsCall> constant;
    // The record also holds calls of other kinds, such as the stop; with those filtered out,
    // ElementsAre demands exactly one constant vibration.
    std::copy_if(haptics.Calls().begin(), haptics.Calls().end(), std::back_inserter(constant),
                 [](const engine::HapticsCall& c) { return c.kind == engine::HapticsCall::Kind::Constant; });
    EXPECT_THAT(constant, ElementsAre(engine::HapticsCall::Constant(0.5f, 150, 10)));
    // Guards the next line: back() on an empty vector is undefined.
    ASSERT_FALSE(haptics.Calls().empty());
    EXPECT_EQ(haptics.Calls().back(), engine::HapticsCall::Stopped());

    // Released, the stick walks the player again.
    app.StepSeconds(0.5);
    // The same script is still playing, so this also proves that the earlier stillness came from
    // the lock and not from input that never arrived.
    EXPECT_GT(engine::Vector::Distance(player->Position(), standing), 0.5f);
}

TEST_F(CutsceneScenario, BackSkipsTheTimelineAndTheReturnStillPlays) {
    ASSERT_NO_FATAL_FAILURE(StartDemo());
    auto play = cutscene->Play();
    app.StepSeconds(0.5);
    cutscene->Back();
    // The skip jumps to 1/30 s before the end, not onto it. That is two frames at 60 a second, so
    // the three stepped next carry the timeline over its end and let it stop by itself.
    EXPECT_NEAR(director->time(), director->duration() - 1.0 / 30.0, 1e-6);
    app.StepFrames(3);
    EXPECT_EQ(director->state(), engine::PlayState::Stopped);
    EXPECT_FALSE(play.IsCompleted()) << "the camera return plays after the skipped timeline";
    // Much tighter than the default 8 s: 72 frames have to be enough for the camera's return
    // alone.
    ASSERT_TRUE(Finish(play, 1.2));
    EXPECT_THAT(trace, ElementsAre("enter", "exit"));
    ExpectCameraBack();
}

TEST_F(CutsceneScenario, ATokenCancelledInTheStartPartEndsTheRestAndStillExits) {
    ASSERT_NO_FATAL_FAILURE(StartDemo());
    // Instantiated with the level's container, so that its components get the same services as the
    // scene's own objects.
    engine::GameObject& started =
        engine::Content::Instantiate(*startedTemplate, nullptr, run->SceneContainer());
    started.transform().Find("Pull")->GetComponent<engine::PlayableDirector>()->SetPlayableAsset(slide);
    auto& player2 = *started.GetComponent<CutScenePlayer>();
    // The main part is the lever's own timeline, so the fixture's `director` tells whether that
    // part was ever played.
    player2.Animation = timeline;
    (void)player2.OnExit.Subscribe([this] { trace.push_back("exit"); });
    // What the scene's continuous updater does for the scene's own players.
    (void)player2.OnEnter.Subscribe([&] { control->EnterContinious(player2); });
    (void)player2.OnExit.Subscribe([&] { control->ExitContinious(player2); });

    engine::CancellationTokenSource source;
    auto play = player2.Play(source.Token());
    app.StepSeconds(0.5);
    EXPECT_FALSE(play.IsCompleted()) << "the held start part plays";
    source.Cancel();
    // Six frames at most: the cancel has to end the held start part at once, not let it play out.
    ASSERT_TRUE(Finish(play, 0.1));
    // Only the exit of `player2` is written to the trace, so the missing "enter" says nothing
    // about its enter event. The exit must fire after a cancel too, since the control is released
    // through it.
    EXPECT_THAT(trace, ElementsAre("exit"));
    EXPECT_EQ(director->state(), engine::PlayState::Stopped) << "the main part never played";
    EXPECT_FALSE(camera->GetComponent<engine::CameraBrain>()->enabled());
    EXPECT_FALSE(control->IsContinuous());
    EXPECT_FALSE(player->Locked());
}

TEST_F(CutsceneScenario, StartedWhileHiddenTheShelterIsEnteredAgain) {
    ASSERT_NO_FATAL_FAILURE(StartDemo());
    // The scene owns the locker, and its Position and Rotation come from the transform of that
    // object.
    auto& locker = scenes.ActiveScene().CreateGameObject("Locker").AddComponent<ScenarioLocker>();
    // What the scene's hide service and continuous updater do when the player hides.
    hide->ShelterEnter(&locker);
    control->EnterContinious(locker);

    auto play = cutscene->Play();
    // No frame has passed since Play: the shelter is interrupted and replaced as the current
    // continuous before the first wait.
    EXPECT_EQ(locker.interrupts, 1);
    EXPECT_EQ(control->CurrentContinuous(), cutscene);
    ASSERT_TRUE(Finish(play));
    EXPECT_THAT(trace, ElementsAre("enter", "exit"));
    EXPECT_EQ(locker.restores, 1);
    // The test itself enters the locker only once, before Play; that it is current again is the
    // work of the cutscene's end.
    EXPECT_EQ(control->CurrentContinuous(), &locker);
    EXPECT_EQ(hide->CurrentShelter(), &locker);
    EXPECT_TRUE(player->Locked()) << "the shelter's permissions hold the player again";
}

}  // namespace
