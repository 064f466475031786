/*
 * Plays cutscenes from small test scenes and checks who holds the camera, where the shot cameras
 * stand and in which order events and animations run. One fixture builds the world: it registers
 * the content types, loads a scene, creates the player, binds the services and injects the
 * components. Scene events, recorded animations and the tests' own subscriptions append to one
 * shared trace, so a single ordered list shows how they interleave. A test starts a play, steps
 * the world by hand and compares the trace, the transforms and the camera lens. The fixture's
 * teardown resets the global state that the next test would otherwise inherit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/animation/Tween.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "game/antagonist/AntagonistSound.h"
#include "game/antagonist/KillPlayer.h"
#include "game/core/animation/RecordingAnimation.h"
#include "game/core/events/IEvent.h"
#include "game/environment/SurfaceManager.h"
#include "game/game_state/data/CameraSettings.h"
#include "game/player/CameraMotion.h"
#include "game/player/CameraShake.h"
#include "game/player/InputSystem.h"
#include "game/player/MovementContent.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "game/player/PlayerBindings.h"
#include "game/player/PlayerContent.h"
#include "game/player/TransformRotation.h"
#include "game/presentation/cutscenes/CutSceneChanger.h"
#include "game/presentation/cutscenes/CutSceneTrigger.h"
#include "game/presentation/cutscenes/Cutscene.h"
#include "game/presentation/cutscenes/CutsceneSteps.h"
#include "game/presentation/cutscenes/CutscenesContent.h"
#include "game/presentation/cutscenes/DefaultCutScene.h"
#include "support/DeathParts.h"
#include "support/World.h"

namespace {

using engine::PlayState;
using engine::Vector3;
using hush_test::RecordingAnimation;
using ::testing::ElementsAre;
namespace Rotation = engine::Rotation;
namespace Cutscenes = MainGame::Cutscenes;

// A scene event that writes its name to the trace of the running test.
struct TraceEvent final : MainGame::Events::IEvent {
    static void Describe(engine::Fields<TraceEvent>& f) { f.Field("_name", &TraceEvent::_name); }
    // Static because the content system creates the events, so no test can hand them a list. The
    // fixture points it at its own trace and sets it back to null before that trace dies.
    static inline std::vector<std::string>* sink = nullptr;
    // Reports success even with no sink set, so the result does not depend on whether a test is
    // listening.
    bool TryInvoke() override {
        if (sink) sink->push_back(_name);
        return true;
    }
    std::string _name;
};

// Compares axis by axis, so a failure names the coordinate that is off. The tolerance absorbs
// float rounding from composing parent and child transforms.
void ExpectPlacedAt(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}
// Measures the angle between the two rotations instead of comparing components, which gives one
// tolerance for a turn about any axis.
void ExpectTurnedAs(const engine::Quaternion& actual, const engine::Quaternion& expected) {
    EXPECT_LT(Rotation::Angle(actual, expected), 0.01f);
}

// A scene file of cutscenes, a camera rig with its controller, the player of cutscenes/Player at
// (0, 0, -2) looking a little up and to the right, and a container with the gameplay services.
class CutsceneWorld : public ::testing::Test {
protected:
    // The order matters: component and value types are registered before the scene that uses them
    // is loaded, and the services are bound before the container is built and used for injection.
    explicit CutsceneWorld(const char* scene) {
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        engine::Physics::RegisterContent();
        engine::RegisterRenderContent();
        engine::RegisterAnimationContent();
        engine::Audio::RegisterContent();
        MainGame::Character::RegisterMovementContent();
        MainGame::Character::RegisterPlayerContent();
        Cutscenes::RegisterCutscenesContent();
        engine::Content::RegisterComponent<RecordingAnimation>("RecordingAnimation");
        engine::Content::RegisterValue<TraceEvent, MainGame::Events::IEvent>("TraceEvent");
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        TraceEvent::sink = &trace;

        engine::Content::LoadSceneInto(std::string("cutscenes/") + scene, world.Scene());
        // The player comes from a template, not from the scene file, so both test scenes share the
        // same one.
        engine::GameObject& playerObject =
            engine::Content::Instantiate(*engine::Content::LoadTemplate("cutscenes/Player"));
        playerObject.transform().SetPosition({0, 0, -2});
        auto* bindings = playerObject.GetComponent<MainGame::Character::PlayerBindings>();
        // A look that differs from identity in pitch and yaw lets the tests tell a copied rotation
        // from a default one, and a level rotation from a full one.
        bindings->CameraPoint()->SetLocalRotation(Rotation::Euler(10, 30, 0));
        // Found now: the player's start puts the rig under its camera point.
        camera = &Get<engine::Camera>("CameraRig/Camera");
        shake = &world.Scene().CreateGameObject("Shake").AddComponent<MainGame::Character::CameraShake>();
        motion = std::make_shared<MainGame::Character::CameraMotion>(
            *world.Scene().Find("CameraRig")->GetComponent<MainGame::Character::TransformRotation>(),
            *settings);
        // The player gets motion as a raw pointer, while the fixture's shared_ptr owns it. That is
        // why the destructor disposes the player before the motion.
        player = std::make_shared<MainGame::Character::Player>(input, *bindings, hands, motion.get(), *shake,
                                                               sound, phrases);
        player->Initialize();

        world.container->Bind<MainGame::Data::CameraSettings>().FromInstance(settings);
        world.container->Bind<MainGame::Character::CameraMotion>().FromInstance(motion);
        world.container->Bind<MainGame::Character::Player>().FromInstance(player);
        // Built from the same player and motion that the container serves, so a kill started by a
        // test acts on the objects the cutscenes see.
        death = std::make_unique<hush_test::DeathParts>(world.Scene(), player, nullptr, nullptr, motion);
        kill = death->kill;
        world.container->Bind<MainGame::KillPlayer>().FromInstance(kill);
        world.container->Build();
        // A DefaultCutScene is also a Cutscene, so the second loop filters these out by
        // dynamic_cast. Each component is thus injected in one of the two loops, not in both.
        for (auto* cutscene : world.Scene().FindObjectsOfType<Cutscenes::DefaultCutScene>(true))
            world.container->Inject(*cutscene);
        for (auto* cutscene : world.Scene().FindObjectsOfType<Cutscenes::Cutscene>(true))
            if (!dynamic_cast<Cutscenes::DefaultCutScene*>(cutscene)) world.container->Inject(*cutscene);
        // Each animation records under its object's name, which gives entries such as "Old:start"
        // for the object Changer/Old.
        for (auto* animation : world.Scene().FindObjectsOfType<RecordingAnimation>(true))
            animation->Record(animation->name(), trace);
        world.Step();
    }
    // The sink goes first, so nothing that runs during the teardown writes to the trace through
    // it. The content cache and the physics settings are shared by the whole process and would
    // carry over into the next test.
    ~CutsceneWorld() override {
        TraceEvent::sink = nullptr;
        player->Dispose();
        motion->Dispose();
        engine::Content::ClearCache();
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
    }

    // Throws with the path in the message, so a wrong path or a changed scene file shows up as a
    // named failure and not as a null dereference.
    template <class T>
    T& Get(const char* path) {
        engine::GameObject* object = world.Scene().Find(path);
        if (!object) throw engine::InvalidOperationException(std::string("No object ") + path);
        T* component = object->GetComponent<T>();
        if (!component) throw engine::InvalidOperationException(std::string("No component on ") + path);
        return *component;
    }
    engine::Transform& Point(const char* path) { return Get<engine::Transform>(path); }
    engine::Camera& MainCamera() { return *camera; }
    engine::CameraBrain& Brain() { return *camera->GetComponent<engine::CameraBrain>(); }
    // Steps until `play` has ended (at most `seconds`).
    void Finish(engine::Task<>& play, double seconds = 3) {
        for (int frame = 0; frame < seconds * 60 && !play.IsCompleted(); ++frame) world.Step();
        ASSERT_TRUE(play.IsCompleted());
        play.GetResult();
    }

    std::vector<std::string> trace;  // before the world: the scene's objects write to it as they go
    hush_test::World world;
    MainGame::Input::InputSystem input{nullptr, nullptr, nullptr};
    MainGame::Character::EmptyHands hands;
    MainGame::Character::SilentPlayer sound;
    MainGame::Character::NoPickupPhrases phrases;
    MainGame::Character::CameraShake* shake = nullptr;
    engine::Camera* camera = nullptr;
    std::shared_ptr<MainGame::Data::CameraSettings> settings =
        std::make_shared<MainGame::Data::CameraSettings>();
    std::shared_ptr<MainGame::KillPlayer> kill;
    std::shared_ptr<MainGame::Character::CameraMotion> motion;
    std::shared_ptr<MainGame::Character::Player> player;
    std::unique_ptr<hush_test::DeathParts> death;
};

struct CutsceneCameraTest : CutsceneWorld {
    CutsceneCameraTest() : CutsceneWorld("cameras") {}
};

TEST_F(CutsceneCameraTest, TheBrainTakesTheCameraForThePlayAndTheLensComesBackAtTheStop) {
    auto& main = MainCamera();
    auto& brain = Brain();
    main.SetNearClipPlane(0.3f);
    auto play = Get<Cutscenes::Cutscene>("Wide").Play();
    // The brain is switched on inside Play itself, but the camera is compared with the shot only
    // after a step.
    EXPECT_TRUE(brain.enabled());
    world.Step();
    ExpectPlacedAt(main.transform().position(), {5, 2, 0});
    EXPECT_FLOAT_EQ(main.fieldOfView(), 40);

    Finish(play);
    EXPECT_FALSE(brain.enabled());
    EXPECT_FLOAT_EQ(main.nearClipPlane(), settings->ClippingPlanesNear()) << "the planes at once";
    EXPECT_FLOAT_EQ(main.farClipPlane(), settings->ClippingPlanesFar());
    // Read right after the play ends, when the tween has begun but not arrived: the value lies
    // strictly between the shot's 40 and 60. The clipping planes are already at their settings by
    // then, since they are not tweened.
    const float fov = main.fieldOfView();
    EXPECT_GT(fov, 40);
    EXPECT_LT(fov, 60) << "the field of view is tweened back";
    world.StepSeconds(settings->ChangeDuration());
    EXPECT_FLOAT_EQ(main.fieldOfView(), settings->Fow());
    // The camera stays where the brain left it.
    ExpectPlacedAt(main.transform().position(), {5, 2, 0});
}

TEST_F(CutsceneCameraTest, AnEqualFieldOfViewStartsNoTweenButThePlanesAreSet) {
    auto& main = MainCamera();
    // Gives the shot the field of view that the settings restore, so there is no difference left
    // to tween at the end.
    Get<engine::VirtualCamera>("View").SetFieldOfView(settings->Fow());
    auto play = Get<Cutscenes::Cutscene>("Wide").Play();
    world.Step();
    // Shows that the shot's own near plane was in use, so the check after the play proves a real
    // change back.
    EXPECT_FLOAT_EQ(main.nearClipPlane(), 0.5f);
    Finish(play);
    // KillAll returns how many tweens it ended on the camera, so 0 means that none was started.
    EXPECT_EQ(engine::Tween::KillAll(main), 0);
    EXPECT_FLOAT_EQ(main.nearClipPlane(), settings->ClippingPlanesNear());
    EXPECT_FLOAT_EQ(main.farClipPlane(), settings->ClippingPlanesFar());
}

TEST_F(CutsceneCameraTest, AHeldTimelineKeepsTheBrainOnUntilStopped) {
    auto& brain = Brain();
    auto& held = Get<Cutscenes::Cutscene>("Held");
    auto play = held.Play();
    // The play's task completes although the timeline is held on its last state, so the end of the
    // task is not the sign that the camera is free again.
    Finish(play);
    world.StepSeconds(1);
    EXPECT_TRUE(brain.enabled());
    EXPECT_FLOAT_EQ(MainCamera().fieldOfView(), 40);
    // Stopping the director is what releases the camera, and it does so within the call, without
    // another step.
    held.Director()->Stop();
    EXPECT_FALSE(brain.enabled());
}

TEST_F(CutsceneCameraTest, WithoutTheVirtualCamerasTheCameraIsLeftAlone) {
    auto& main = MainCamera();
    // A marker value: if the end of the play restored the lens as it does for the other cutscenes,
    // the far plane would be set from the settings.
    main.SetFarClipPlane(80);
    auto play = Get<Cutscenes::Cutscene>("Unbrained").Play();
    EXPECT_FALSE(Brain().enabled());
    Finish(play);
    EXPECT_FLOAT_EQ(main.farClipPlane(), 80);
}

struct DefaultCutSceneTest : CutsceneWorld {
    DefaultCutSceneTest() : CutsceneWorld("placements") {}
};

TEST_F(DefaultCutSceneTest, PlacesTheCamerasByTheFlagsWhenItTakesTheCamera) {
    engine::Transform& cameraPoint = *player->CameraPoint();
    // Copied by value before the play, because cameraPoint is a live transform that moves along
    // with the player.
    const Vector3 pointBefore = cameraPoint.position();
    const engine::Quaternion turnBefore = cameraPoint.rotation();
    {
        // The blocks share one world and the same helpers, so the trace text tells which placement
        // a failure belongs to.
        SCOPED_TRACE("the player moved: the first camera copies the view before the move, the last after it");
        auto& cutscene = Get<Cutscenes::DefaultCutScene>("Moving");
        auto play = cutscene.Play();
        engine::Transform& first = Point("Moving/First");
        engine::Transform& last = Point("Moving/Last");
        ExpectPlacedAt(first.position(), pointBefore);
        ExpectTurnedAs(first.rotation(), turnBefore);
        ExpectPlacedAt(player->Position(), {3, 0, 5});
        ExpectPlacedAt(last.position(), cameraPoint.position());
        ExpectTurnedAs(last.rotation(), cameraPoint.rotation());
        // The camera point sits 1.6 above the player's feet, so moving the player to (3, 0, 5)
        // puts the view at (3, 1.6, 5).
        ExpectPlacedAt(cameraPoint.position(), {3, 1.6f, 5});
        EXPECT_EQ(first.parent(), &cutscene.transform()) << "copied, not anchored";
        EXPECT_EQ(last.parent(), &cutscene.transform());
        Finish(play);
        // Puts the player back where the fixture had it, since the next block runs in the same
        // world.
        player->SetPosition({0, 0, -2});
        player->SetRotation(Rotation::identity);
    }
    {
        SCOPED_TRACE(
            "the player stays: both cameras anchored to the view, the null point level under the root");
        auto& cutscene = Get<Cutscenes::DefaultCutScene>("Anchored");
        engine::Transform& first = Point("Anchored/First");
        engine::Transform& last = Point("Anchored/Last");
        engine::Transform& null = Point("Anchored/Null");
        cameraPoint.SetLocalRotation(Rotation::Euler(10, 30, 0));  // the move above levelled the look
        auto play = cutscene.Play();
        EXPECT_EQ(first.parent(), &cameraPoint);
        ExpectPlacedAt(first.localPosition(), {0, 0, 0});
        EXPECT_EQ(last.parent(), &cameraPoint);
        EXPECT_EQ(null.parent(), player->CameraRoot());
        ExpectPlacedAt(null.localPosition(), {0, 0, 0});
        // Only the yaw of the view is kept: from a look of (10, 30, 0) the null point takes (0,
        // 30, 0), so it stays level when the player looks up or down.
        ExpectTurnedAs(null.localRotation(), Rotation::Euler(0, 30, 0));
        // Taken while the camera is still anchored, to prove that changing the parent at the stop
        // keeps the world position.
        const Vector3 firstAt = first.position();
        Finish(play);
        EXPECT_EQ(first.parent(), &cutscene.transform()) << "given back at the stop, where it stood";
        ExpectPlacedAt(first.position(), firstAt);
        EXPECT_EQ(last.parent(), &cutscene.transform());
        EXPECT_EQ(null.parent(), player->CameraRoot()) << "the null point stays";
    }
    {
        SCOPED_TRACE(
            "targets: the first camera at the start pose, the last under the gameplay camera's target");
        auto& cutscene = Get<Cutscenes::DefaultCutScene>("Targeted");
        engine::Transform& first = Point("Targeted/First");
        engine::Transform& last = Point("Targeted/Last");
        engine::Transform& null = Point("Targeted/Null");
        auto play = cutscene.Play();
        // Here the flags choose a fixed start pose, so neither the position nor the rotation is
        // taken from the player's view.
        ExpectPlacedAt(first.position(), {-4, 3, 1});
        ExpectTurnedAs(first.rotation(), Rotation::Euler(20, 0, 0));
        EXPECT_EQ(last.parent(), motion->CameraTarget());
        EXPECT_EQ(null.parent(), &Point("Anchor"));
        Finish(play);
    }
}

TEST_F(DefaultCutSceneTest, SuppressedDuringTheDeathAnimationItOnlyStartsAndEnds) {
    auto& cutscene = Get<Cutscenes::DefaultCutScene>("Suppressed");
    (void)cutscene.OnStart.Subscribe([this] { trace.push_back("OnStart"); });
    (void)cutscene.OnEnd.Subscribe([this] { trace.push_back("OnEnd"); });
    // Keeps the death animation pending for as long as the test wants: the kill waits on this task
    // until SetResult is called.
    engine::TaskCompletionSource<> dying;
    kill->Kill(MainGame::DeathType::Catch, [&dying](engine::CancellationToken) { return dying.GetTask(); });
    auto play = cutscene.Play();
    // Complete as soon as Play returns, with both events raised and the director not running, so
    // code that awaits the cutscene or listens to its events still moves on.
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_THAT(trace, ElementsAre("OnStart", "OnEnd"));
    EXPECT_EQ(cutscene.Director()->state(), PlayState::Stopped);

    // Once the death animation is over, the same cutscene plays normally, so the suppression is
    // tied to the running death and not kept in the cutscene.
    dying.SetResult();
    auto shown = cutscene.Play();
    EXPECT_EQ(cutscene.Director()->state(), PlayState::Playing);
    Finish(shown);
}

TEST_F(DefaultCutSceneTest, TheReturnAnimationFollowsTheTimelineAndIsStoppedByTheNextPlay) {
    auto& cutscene = Get<Cutscenes::DefaultCutScene>("Returning");
    auto& back = Get<RecordingAnimation>("Returning/Return");
    auto play = cutscene.Play();
    EXPECT_THAT(trace, ElementsAre("Return:stop")) << "every play first stops the return";
    trace.clear();
    // After 1 second the timeline is still running. The further 1.1 seconds carry it past its end,
    // and only then does the return animation start.
    world.StepSeconds(1);
    EXPECT_TRUE(trace.empty());
    world.StepSeconds(1.1);
    EXPECT_THAT(trace, ElementsAre("Return:start", "Return:play"));
    // The recorded animation ends when the test says so, and the play's task completes with it,
    // not with the timeline.
    back.Finish();
    EXPECT_TRUE(play.IsCompleted());

    // Stopped while the return plays: the director has stopped, so the stop reaches nothing.
    auto again = cutscene.Play();
    // The 2.1 seconds bring this play to the same point as before, with the timeline over and the
    // return running.
    world.StepSeconds(2.1);
    trace.clear();
    cutscene.Stop();
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(again.IsCompleted());
    // The next play stops it.
    auto third = cutscene.Play();
    // Stopping the return also ends it, which completes the earlier play that was still waiting
    // for it.
    EXPECT_THAT(trace, ElementsAre("Return:stop", "Return:end"));
    EXPECT_TRUE(again.IsCompleted());
    cutscene.Stop();
    Finish(third);
}

TEST_F(DefaultCutSceneTest, TheChangerStopsTheOldAnimationAndRefusesNone) {
    auto& changer = Get<Cutscenes::CutSceneChanger>("Changer");
    auto& old = Get<RecordingAnimation>("Changer/Old");
    auto& replacement = Get<RecordingAnimation>("Changer/New");
    // The refusal leaves the current animation in place, as the next check shows.
    EXPECT_THROW(changer.ChangeAnimation(nullptr), engine::ArgumentNullException);
    EXPECT_EQ(changer.Animation.Get(), &old);
    changer.ChangeAnimation(&replacement);
    EXPECT_EQ(changer.Animation.Get(), &replacement);
    // The list covers both calls above, the refused one and the accepted one.
    EXPECT_THAT(trace, ElementsAre("Old:stop", "Old:stop"));

    trace.clear();
    auto play = changer.Play();
    // No step is needed: finishing the animation completes the play within the call.
    replacement.Finish();
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_THAT(trace, ElementsAre("New:start", "New:play", "New:end"));
}

TEST_F(DefaultCutSceneTest, TheTriggerPlaysWhenUsedUpThenRunsItsEvents) {
    auto& trigger = Get<Cutscenes::CutSceneTrigger>("Trigger");
    (void)trigger.OnCutsceneEnded.Subscribe([this] { trace.push_back("ended"); });
    // A saved used-up state plays nothing.
    trigger.MoveToState(MainGame::Interaction::DisposableState::Disposed);
    // Initializing in the restored Disposed state must not count as being used up again, or a
    // loaded game would replay the cutscene.
    trigger.Initialize();
    EXPECT_TRUE(trace.empty());

    trigger.Dispose();
    EXPECT_THAT(trace, ElementsAre("Old:start", "Old:play"));
    // The events wait for the animation's end and run in their listed order, and OnCutsceneEnded
    // is raised after the last of them.
    Get<RecordingAnimation>("Changer/Old").Finish();
    EXPECT_THAT(trace, ElementsAre("Old:start", "Old:play", "Old:end", "first", "second", "ended"));
}

TEST_F(DefaultCutSceneTest, StepsSoundOnlyWithTheAntagonist) {
    auto& steps = Get<Cutscenes::CutsceneSteps>("Steps");
    auto& source = Get<engine::AudioSource>("Steps");
    steps.OnStep();  // not injected: silent
    EXPECT_FALSE(source.isPlaying());

    // Injecting without a binding for the sound must be tolerated, because the component can stand
    // in a scene that has no antagonist.
    world.container->Inject(steps);  // no antagonist in this scene
    steps.OnStep();
    EXPECT_FALSE(source.isPlaying());

    // A child container adds the binding without rebuilding the parent. The sound uses the
    // AudioSource of the Steps object, so isPlaying shows whether the step was heard.
    auto child = world.container->CreateChild();
    child->Bind<MainGame::AntagonistBrain::AntagonistSound>().FromInstance(
        std::make_shared<MainGame::AntagonistBrain::AntagonistSound>(&source, nullptr));
    child->Build();
    child->Inject(steps);
    steps.OnStep();
    EXPECT_TRUE(source.isPlaying());
}

}  // namespace
