/*
 * Runs the camera views, animated interactions, listeners and imitators of one test scene against
 * a real player, camera rig and continuous control. The fixture loads the scene, injects its
 * components and connects the continuous interactions to the control, which then learns of each
 * enter, exit and permission change. Two logs are kept: one holds the events in order, the other
 * the permission rows as the control reported them. Tests interact, step the world by hand, then
 * go back, interrupt or destroy part way, and compare both logs with the final camera and layer
 * state.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/SceneContext.h"
#include "engine/core/Exception.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "game/core/animation/RecordingAnimation.h"
#include "game/core/events/IEvent.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/cutscenes/CutScenePlayerContent.h"
#include "game/game_state/data/CameraSettings.h"
#include "game/game_state/save/InteractionsDataSet.h"
#include "game/interaction/InteractionContent.h"
#include "game/interaction/StateContent.h"
#include "game/player/CameraMotion.h"
#include "game/player/CameraShake.h"
#include "game/player/InputSystem.h"
#include "game/player/MovementContent.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "game/player/PlayerBindings.h"
#include "game/player/PlayerContent.h"
#include "game/player/TransformRotation.h"
#include "game/presentation/PresentationContent.h"
#include "game/presentation/interactions/AnimatableInteraction.h"
#include "game/presentation/interactions/CollectCrossSceneInteractions.h"
#include "game/presentation/interactions/ComeToInteraction.h"
#include "game/presentation/interactions/InteractionImitator.h"
#include "game/presentation/interactions/InteractionListeners.h"
#include "game/presentation/interactions/ViewInteraction.h"
#include "support/World.h"

namespace {

using engine::Vector3;
using MainGame::ContiniousPermissions;
using MainGame::ContinuousControl;
using MainGame::IContinuous;
using MainGame::Animations::ChangeCameraView;
using MainGame::Interaction::AnimatableInteraction;
using MainGame::Interaction::ComeToInteraction;
using MainGame::Interaction::ViewInteraction;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace Rotation = engine::Rotation;

// A scene event that writes its name to the running test's trace.
struct ViewsTraceEvent final : MainGame::Events::IEvent {
    static void Describe(engine::Fields<ViewsTraceEvent>& f) { f.Field("_name", &ViewsTraceEvent::_name); }
    // Shared by all events of this type, since the content system creates them and has no test to
    // pass in. It is null outside a fixture's lifetime, which makes TryInvoke write nothing.
    static inline std::vector<std::string>* sink = nullptr;
    bool TryInvoke() override {
        if (sink) sink->push_back(_name);
        return true;
    }
    std::string _name;
};

// Every member of a permission record, so a row reads as one line.
std::string Flags(const ContiniousPermissions& p) {
    return fmt::format(
        "lock={} return={} act={} move={} watch={} enemy={} music={} silent={} interact={} camera={} item={} "
        "phrase={} pause={} cursor={} back={}",
        static_cast<int>(p.PlayerLock()), p.CanReturn(), p.CanAction(), p.CanMove(), p.CanAntagonistWatch(),
        p.IsAntagonistEnabled(), p.CutsceneWithMusic(), p.CutsceneWithoutMusic(), p.CanInteract(),
        p.CanMoveCamera(), p.CanInteractItem(), p.StopPhrase(), p.CanPause(), p.ShowCursor(),
        p.ShowReturnButton());
}
// Rows with lock LockFull, nothing to act or move, watch and antagonist on and the return button shown.
std::string Row(bool returnable, bool camera, bool item, bool cursor) {
    ContiniousPermissions p(MainGame::PlayerLock::LockFull, nullptr, nullptr, nullptr, true, true, false,
                            false, false, camera, item, false, false, cursor, true);
    std::string flags = Flags(p);
    if (returnable) flags.replace(flags.find("return=false"), 12, "return=true");
    return flags;
}

// Prints the whole vector beside the axis that failed, since one coordinate alone seldom shows
// where the object really was.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << engine::Vector::ToString(actual);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << engine::Vector::ToString(actual);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << engine::Vector::ToString(actual);
}

// tests/content/scenes/views/Views.json loaded by path, the player of cutscenes/Player with the camera rig
// and its controller, the scene's components injected, and a continuous control wired to every continuous
// interaction of the scene as the scene's continuous updater does. The control's starts and permission
// changes are written to `rows`, the interactions' events to `trace`.
class ViewsAndListeners : public ::testing::Test {
protected:
    // Registration comes before loading, and binding and building the container before injection.
    // The wiring comes last, so that the control sees the interactions in their injected state.
    ViewsAndListeners() {
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        engine::Physics::RegisterContent();
        engine::RegisterRenderContent();
        engine::SceneContext::RegisterContent();
        MainGame::Character::RegisterMovementContent();
        MainGame::Character::RegisterPlayerContent();
        MainGame::Cutscenes::RegisterCutScenePlayerContent();
        MainGame::Interaction::RegisterInteractionContent();
        MainGame::Serialization::RegisterStateContent();
        MainGame::Presentation::RegisterPresentationContent();
        engine::Content::RegisterComponent<hush_test::RecordingAnimation>("RecordingAnimation");
        engine::Content::RegisterValue<ViewsTraceEvent, MainGame::Events::IEvent>("ViewsTrace");
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        ViewsTraceEvent::sink = &trace;
        // The scene source has to be installed before LoadScene, which is given only a path and
        // needs something that can resolve it.
        engine::SceneContext::InstallSceneSource(world.scenes);
        world.scenes.LoadScene("views/Views");

        engine::GameObject& playerObject =
            engine::Content::Instantiate(*engine::Content::LoadTemplate("cutscenes/Player"));
        playerObject.transform().SetPosition({0, 0, -2});
        auto* bindings = playerObject.GetComponent<MainGame::Character::PlayerBindings>();
        shake = &world.Scene().CreateGameObject("Shake").AddComponent<MainGame::Character::CameraShake>();
        motion = std::make_shared<MainGame::Character::CameraMotion>(
            *world.Scene().Find("CameraRig")->GetComponent<MainGame::Character::TransformRotation>(),
            MainGame::Data::CameraSettings{});
        // The player keeps a raw pointer to motion, which the fixture's shared_ptr owns, so the
        // player is disposed before the motion.
        player = std::make_shared<MainGame::Character::Player>(input, *bindings, hands, motion.get(), *shake,
                                                               sound, phrases);
        player->Initialize();
        // Kept as a pointer because the tests watch the rig move from parent to parent, after
        // which it no longer stands at this path.
        rig = &world.Scene().Find("CameraRig")->transform();

        world.container->Bind<MainGame::Character::CameraMotion>().FromInstance(motion);
        world.container->Bind<MainGame::Character::Player>().FromInstance(player);
        world.container->Build();
        InjectAll<ComeToInteraction>();
        InjectAll<ChangeCameraView>();
        InjectAll<ViewInteraction>();
        InjectAll<AnimatableInteraction>();
        InjectAll<MainGame::Interaction::InteractionImitator>();
        InjectAll<MainGame::Interaction::FakeInteraction>();

        // Connects what is in the scene at this moment. Interactions that a test creates later are
        // not wired to the control unless the test does it.
        for (auto* continuous : world.Scene().FindObjectsOfType<IContinuous>(true)) Wire(*continuous);
        // The row is turned into text at the moment of the signal. The record changes during a
        // run, so keeping a reference would show its last state in each row.
        subscriptions.push_back(control.OnContiniousStart.Connect(
            [this](MainGame::IPermissive& p) { rows.push_back("start " + Flags(*p.Permessions())); }));
        subscriptions.push_back(control.OnContiniousChanged.Connect(
            [this](MainGame::IPermissive& p) { rows.push_back("change " + Flags(*p.Permessions())); }));
        subscriptions.push_back(control.OnContiniousEnd.Connect([this] { rows.push_back("end"); }));
        world.Step();
    }
    ~ViewsAndListeners() override {
        // Disconnects first, because the handlers capture this fixture and raw interaction
        // pointers and must not run while the rest is taken apart.
        subscriptions.clear();
        ViewsTraceEvent::sink = nullptr;
        player->Dispose();
        motion->Dispose();
        engine::Content::ClearCache();
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
    }

    template <class T>
    void InjectAll() {
        for (auto* component : world.Scene().FindObjectsOfType<T>(true)) world.container->Inject(*component);
    }
    // The lambdas capture a pointer by value, so they stay valid after this function's reference
    // parameter is gone. They rely on the interaction outliving the subscription or no longer
    // raising events.
    void Wire(IContinuous& continuous) {
        IContinuous* raw = &continuous;
        subscriptions.push_back(raw->OnEnter.Connect([this, raw] { control.EnterContinious(*raw); }));
        subscriptions.push_back(raw->OnExit.Connect([this, raw] { control.ExitContinious(*raw); }));
        // An interaction may have no permission record, and then there is nothing to follow. The
        // handler is attached to the record returned now, so a record swapped in later would not
        // be heard.
        if (const auto permissions = raw->Permessions())
            subscriptions.push_back(
                permissions->OnChanged.Connect([this, raw] { control.PermissionsChanged(*raw); }));
    }
    // The interaction's own events, in the trace beside the designer events.
    template <class T>
    void Trace(T& interaction, const std::string& name) {
        subscriptions.push_back(
            interaction.OnEnter.Connect([this, name] { trace.push_back(name + ":enter"); }));
        subscriptions.push_back(
            interaction.OnExit.Connect([this, name] { trace.push_back(name + ":exit"); }));
        subscriptions.push_back(
            interaction.OnInterrupted.Connect([this, name] { trace.push_back(name + ":interrupted"); }));
    }

    // Fails with the path in the message instead of handing out a null reference when the scene
    // and the test disagree.
    template <class T>
    T& Get(const char* path) {
        engine::GameObject* object = world.Scene().Find(path);
        if (!object) throw engine::InvalidOperationException(std::string("No object ") + path);
        T* component = object->GetComponent<T>();
        if (!component) throw engine::InvalidOperationException(std::string("No component on ") + path);
        return *component;
    }
    engine::Transform& Point(const char* path) { return Get<engine::Transform>(path); }
    // Compared by name, so the tests do not depend on the numbers that the layers have.
    static std::string LayerOf(const engine::Component& c) {
        return engine::LayerMask::LayerToName(c.gameObject().layer());
    }

    std::vector<std::string> trace;  // before the world: the scene's events write to it
    std::vector<std::string> rows;
    hush_test::World world;
    MainGame::Input::InputSystem input{nullptr, nullptr, nullptr};
    MainGame::Character::EmptyHands hands;
    MainGame::Character::SilentPlayer sound;
    MainGame::Character::NoPickupPhrases phrases;
    MainGame::Character::CameraShake* shake = nullptr;
    std::shared_ptr<MainGame::Character::CameraMotion> motion;
    std::shared_ptr<MainGame::Character::Player> player;
    engine::Transform* rig = nullptr;
    ContinuousControl control;
    // Declared last and so destroyed first, before the control and the player that the handlers
    // reach.
    std::vector<engine::Subscription> subscriptions;
};

// The three rows a ViewInteraction goes through. During the approach the player can do nothing,
// while viewing he can return, move the camera and use items, and on the way back only items
// remain.
const std::string kInitial = Row(false, false, false, false);
const std::string kViewing = Row(true, true, true, false);
const std::string kLeaving = Row(false, false, true, false);

TEST_F(ViewsAndListeners, ALookWalksUpViewsCloseAndReturnsWithItsPermissionRows) {
    auto& desk = Get<ViewInteraction>("Desk");
    Trace(desk, "desk");
    subscriptions.push_back(desk.OnExiting.Connect([this] { trace.push_back("desk:exiting"); }));
    EXPECT_EQ(Flags(*desk.Permessions()), kInitial);

    desk.Interact(*player);
    // The designer's start event comes before the interaction's own enter event.
    EXPECT_THAT(trace, ElementsAre("desk:start", "desk:enter"));
    EXPECT_EQ(control.CurrentContinuous(), &desk);
    EXPECT_FALSE(desk.IsAvailable());
    EXPECT_EQ(LayerOf(desk), "Ignore Raycast") << "not targeted while viewed";
    // The player stands at the spot, facing along the way from the approach object to it; the camera is on
    // its way to the eye point.
    ExpectNear(player->Position(), Point("Desk/Stand").position());
    // The expected rotation is identity because the approach object and the spot lie along the
    // forward axis.
    EXPECT_LT(Rotation::Angle(player->Rotation(), Rotation::identity), 0.1f);
    EXPECT_EQ(rig->parent(), &Point("Desk/Stand/Eye"));

    // After 0.55 seconds the approach is over and the permissions have opened, though the camera
    // has yet to reach its anchor. Another 0.55 seconds completes the close view.
    world.StepSeconds(0.55);
    EXPECT_THAT(rows, ElementsAre("start " + kInitial, "change " + kViewing));
    world.StepSeconds(0.55);
    EXPECT_EQ(rig->parent(), &Point("Desk/Anchor"));
    ExpectNear(rig->position(), Point("Desk/Anchor").position());
    EXPECT_EQ(motion->CameraTarget(), &Point("Desk/Anchor"));
    EXPECT_THAT(trace, ElementsAre("desk:start", "desk:enter", "desk:viewed"));

    // The row changes within the call, before any step, so input is already restricted when the
    // way back begins.
    control.Back();
    EXPECT_THAT(rows, ElementsAre("start " + kInitial, "change " + kViewing, "change " + kLeaving));
    // No exit point: the camera leaves with the interaction point's rotation.
    EXPECT_LT(Rotation::Angle(player->CameraPoint()->rotation(), Point("Desk/Stand").rotation()), 0.1f);
    EXPECT_FALSE(desk.IsAvailable());
    // The exit is raised only once the return move is over. The exiting event precedes the
    // designer's end event, and the interaction's exit comes last.
    world.StepSeconds(0.6);
    EXPECT_THAT(trace, ElementsAre("desk:start", "desk:enter", "desk:viewed", "desk:exiting", "desk:end",
                                   "desk:exit"));
    EXPECT_THAT(rows, ElementsAre("start " + kInitial, "change " + kViewing, "change " + kLeaving, "end"));
    EXPECT_TRUE(desk.IsAvailable());
    EXPECT_EQ(LayerOf(desk), "InteractionView");
    EXPECT_FALSE(control.IsContinuous());
    EXPECT_EQ(rig->parent(), player->CameraPoint());
    EXPECT_EQ(motion->CameraTarget(), player->CameraPoint());
    // Looking limits changed for the close view must be back at their defaults, or the player
    // would keep them in normal play.
    EXPECT_EQ(motion->Borders(), motion->DefaultBorders());

    // A second look starts over from the initial row.
    desk.Interact(*player);
    // The record was left in its leaving state, so this proves that a new look resets it before
    // the control reads it.
    EXPECT_EQ(rows.back(), "start " + kInitial);
}

TEST_F(ViewsAndListeners, AnExitPointGivesTheCameraItsRotationOnTheWayBack) {
    auto& shelf = Get<ViewInteraction>("Shelf");
    shelf.Interact(*player);
    world.StepSeconds(0.5);
    // An ASSERT, because the way back means nothing unless the view was reached. A failure here
    // ends the test instead of causing misleading errors below.
    ASSERT_EQ(Flags(*shelf.Permessions()), kViewing);
    shelf.Back();
    // The rotation is set at the start of the way back, so no step is needed before the check.
    EXPECT_LT(Rotation::Angle(player->CameraPoint()->rotation(), Point("Shelf/Exit").rotation()), 0.1f);
    EXPECT_EQ(Get<ComeToInteraction>("Shelf").ExitCameraRotation(), Point("Shelf/Exit").rotation());
}

TEST_F(ViewsAndListeners, AnInterruptedApproachEndsButTheCloseViewIsSkipped) {
    auto& desk = Get<ViewInteraction>("Desk");
    Trace(desk, "desk");
    desk.Interact(*player);
    // At 0.2 seconds the approach is still moving, since the first test needs about half a second
    // to get past it.
    world.StepSeconds(0.2);
    control.Interrupt();
    // An interrupted run raises its interrupted event in place of exit, and the interaction is
    // available again at once.
    EXPECT_THAT(trace, ElementsAre("desk:start", "desk:enter", "desk:interrupted"));
    EXPECT_TRUE(desk.IsAvailable());
    EXPECT_EQ(Get<ChangeCameraView>("Desk/View").CameraTarget(), &Point("Desk/Anchor"));

    // Long enough for the approach and a close view together, so a view that had not been
    // cancelled would have shown itself by now.
    world.StepSeconds(1.5);
    // The approach finished its move; the view never took the camera and no row changed.
    ExpectNear(rig->position(), Point("Desk/Stand/Eye").position());
    EXPECT_EQ(rig->parent(), &Point("Desk/Stand/Eye"));
    EXPECT_EQ(motion->CameraTarget(), nullptr);
    EXPECT_THAT(trace, ElementsAre("desk:start", "desk:enter", "desk:interrupted"));
    // The control still reports an end, though the interaction raised no exit.
    EXPECT_THAT(rows, ElementsAre("start " + kInitial, "end"));
}

TEST_F(ViewsAndListeners, AnInterruptedReturnLeavesTheViewAtItsDefaultsWithoutAnExit) {
    auto& desk = Get<ViewInteraction>("Desk");
    Trace(desk, "desk");
    desk.Interact(*player);
    // The 1.1 seconds cover both the approach and the close view, so Back starts from a complete
    // look.
    world.StepSeconds(1.1);
    desk.Back();
    // The same view component serves both directions: for the way back its target is switched to
    // the player's camera point.
    EXPECT_EQ(Get<ChangeCameraView>("Desk/View").CameraTarget(), player->CameraPoint());
    world.StepSeconds(0.2);
    control.Interrupt();
    // The interruption must put the target back to the anchor. Otherwise the next look would send
    // the camera to the player and not to the desk.
    EXPECT_EQ(Get<ChangeCameraView>("Desk/View").CameraTarget(), &Point("Desk/Anchor"));
    EXPECT_TRUE(desk.IsAvailable());
    world.StepSeconds(1);
    EXPECT_THAT(trace, ElementsAre("desk:start", "desk:enter", "desk:viewed", "desk:interrupted"));
    EXPECT_EQ(rows.back(), "end");
    EXPECT_THAT(world.Log(), ::testing::Not(::testing::Contains("Interrupted continious end")));
}

TEST_F(ViewsAndListeners, AViewDestroyedDuringItsRunsEndsThemQuietly) {
    // The return first: an approach leaves the camera rig under the view's own point, so it goes with it.
    for (const bool returning : {true, false}) {
        SCOPED_TRACE(returning ? "during the return" : "during the approach");
        // Works on a copy, so the scene's desk survives for the second round.
        auto& desk = engine::Instantiate(Get<ViewInteraction>("Desk"));
        // The fixture injected what the scene held at construction, so the copy and its child
        // parts need their own injection. The copy is not wired to the control, which is why Back
        // is called on it directly.
        world.container->Inject(desk);
        for (auto* part : desk.GetComponentsInChildren<ComeToInteraction>()) world.container->Inject(*part);
        for (auto* part : desk.GetComponentsInChildren<ChangeCameraView>()) world.container->Inject(*part);
        Trace(desk, "copy");
        desk.Interact(*player);
        if (returning) {
            // Reaches the full view first. The 0.2 seconds that follow then fall inside the
            // return, or inside the approach in the other round.
            world.StepSeconds(1.1);
            desk.Back();
        }
        world.StepSeconds(0.2);
        engine::Destroy(desk.gameObject());
        // Gives any continuation left over from the destroyed object time to run and to show up in
        // the trace or the log.
        world.StepSeconds(1.5);
        EXPECT_THAT(trace, ::testing::Not(::testing::Contains("copy:exit")));
        EXPECT_THAT(world.Log(), ::testing::Not(::testing::Contains(::testing::HasSubstr("Exception"))));
        // The second round checks the same trace, so entries of the first must not remain.
        trace.clear();
    }
}

TEST_F(ViewsAndListeners, AnimatableRunHoldsThePlayerUntilTheAnimationIsStopped) {
    auto& lever = Get<AnimatableInteraction>("Lever");
    auto& animation = Get<hush_test::RecordingAnimation>("Lever");
    animation.Record("anim", trace);
    Trace(lever, "lever");
    // Injected: the interaction itself returns, and the cursor shows.
    EXPECT_EQ(Flags(*lever.Permessions()), Row(true, false, false, true));
    // An interaction created outside the container still has the restrictive row, so it is
    // injection that gives the lever its return and cursor flags.
    EXPECT_EQ(Flags(*AnimatableInteraction().Permessions()), kInitial) << "the creation row";

    lever.Interact(*player);
    EXPECT_EQ(control.CurrentContinuous(), &lever);
    EXPECT_TRUE(animation.Played());
    // The recording does not end by itself, so a whole second passing shows that the run waits for
    // a stop and not for a timer.
    world.StepSeconds(1);
    EXPECT_TRUE(animation.Played()) << "held until stopped";
    control.Back();
    world.Step();
    // The entries nest: the interaction's enter and exit enclose the designer's start and end,
    // which enclose those of the listener. The stop reaches the animation before any of the end
    // events are raised.
    EXPECT_THAT(trace, ElementsAre("lever:enter", "lever:start", "heard:start", "anim:start", "anim:play",
                                   "anim:stop", "heard:end", "anim:end", "lever:end", "lever:exit"));
    // There is no change row between start and end, because this interaction keeps the same
    // permissions for the whole run.
    EXPECT_THAT(rows, ElementsAre("start " + Row(true, false, false, true), "end"));
}

TEST_F(ViewsAndListeners, AnInterruptStopsTheAnimationAndTheRunStillEnds) {
    auto& lever = Get<AnimatableInteraction>("Lever");
    Get<hush_test::RecordingAnimation>("Lever").Record("anim", trace);
    Trace(lever, "lever");
    lever.Interact(*player);
    // Unlike a view, this run goes through its normal end and exit when interrupted, and raises
    // the interrupted event in addition.
    control.Interrupt();
    world.Step();
    // The stopped play returns at once, so the run's end comes before the interruption's event.
    EXPECT_THAT(trace, ElementsAre("lever:enter", "lever:start", "heard:start", "anim:start", "anim:play",
                                   "anim:stop", "heard:end", "anim:end", "lever:end", "lever:exit",
                                   "lever:interrupted"));
    EXPECT_FALSE(control.IsContinuous());
}

TEST_F(ViewsAndListeners, WithACutscenePlayerOnlyTheCutscenePlays) {
    auto& projector = Get<AnimatableInteraction>("Projector");
    auto& unused = Get<hush_test::RecordingAnimation>("Projector");
    // Recorded to prove that it is not played: only a stop may appear under this name.
    unused.Record("unused", trace);
    auto& film = Get<hush_test::RecordingAnimation>("Projector/Film");
    film.Record("film", trace);
    Trace(projector, "projector");

    // Entering, the cutscene takes over from the interaction, whose own animation is only stopped;
    // CutsceneEvents is silent before Initialize.
    projector.Interact(*player);
    film.Finish();
    world.Step();
    // The interruption comes from the handover to the film and precedes its start. The exit waits
    // until the film has ended.
    EXPECT_THAT(trace, ElementsAre("projector:enter", "unused:stop", "projector:interrupted", "film:start",
                                   "film:play", "film:end", "projector:exit"));

    trace.clear();
    // From here on the cutscene's events are heard too: scene:start comes before the handover and
    // scene:end after the film, but before the exit.
    Get<MainGame::Interaction::CutsceneEvents>("Projector").Initialize();
    projector.Interact(*player);
    film.Finish();
    world.Step();
    EXPECT_THAT(trace, ElementsAre("scene:init", "projector:enter", "scene:start", "unused:stop",
                                   "projector:interrupted", "film:start", "film:play", "film:end",
                                   "scene:end", "projector:exit"));
}

TEST_F(ViewsAndListeners, AListenerSwitchedOffKeepsListeningButRunsNothing) {
    auto& lever = Get<AnimatableInteraction>("Lever");
    auto& animation = Get<hush_test::RecordingAnimation>("Lever");
    auto& heard = Get<MainGame::Interaction::AnimationListener>("Lever");
    auto& held = Get<MainGame::Interaction::ContinuousListener>("Lever");

    // The continuous listener starts off (its editor flag); the animation listener is switched off.
    heard.SetActive(false);
    // The interaction's own start and end events still run, as the switch affects only what the
    // listeners do.
    lever.Interact(*player);
    animation.Finish();
    world.Step();
    EXPECT_THAT(trace, ElementsAre("lever:start", "lever:end"));

    trace.clear();
    // Switching back on is enough for both listeners to run again, with no new subscription made
    // by the test.
    heard.SetActive(true);
    held.SetActive(true);
    lever.Interact(*player);
    animation.Finish();
    world.Step();
    // The continuous listener follows the interaction's enter and exit, so its entries lie
    // outermost. The animation listener follows the run inside them.
    EXPECT_THAT(
        trace, ElementsAre("held:start", "lever:start", "heard:start", "heard:end", "lever:end", "held:end"));

    // Disabled: no longer subscribed.
    trace.clear();
    // Enabled is separate from the active flag: both listeners are still switched on here, yet
    // they hear nothing.
    heard.SetEnabled(false);
    held.SetEnabled(false);
    lever.Interact(*player);
    animation.Finish();
    world.Step();
    EXPECT_THAT(trace, ElementsAre("lever:start", "lever:end"));
}

TEST_F(ViewsAndListeners, AnImitatorMirrorsAndForwardsToTheImitatedInteraction) {
    auto& imitated = Get<MainGame::Interaction::FakeInteraction>("Switch");
    auto& imitator = Get<MainGame::Interaction::InteractionImitator>("Handle");
    int used = 0;
    subscriptions.push_back(imitated.OnInteracted.Connect([&used] { ++used; }));

    imitator.Interact(*player);
    EXPECT_EQ(used, 1);

    // Only the imitated interaction is changed. The imitator has to pick up the new state by
    // itself, within the call.
    imitated.SetIsAvailable(false);
    EXPECT_FALSE(imitator.IsAvailable());
    EXPECT_FALSE(imitator.IsVisible()) << "visibility follows availability";
    EXPECT_EQ(LayerOf(imitator), "Ignore Raycast");
    // While unavailable, the imitator does not forward the use, so the count stays at 1.
    imitator.Interact(*player);
    EXPECT_EQ(used, 1);

    imitated.SetIsAvailable(true);
    EXPECT_TRUE(imitator.IsAvailable());
    imitator.Interact(*player);
    EXPECT_EQ(used, 2);
}

TEST_F(ViewsAndListeners, CollectingCrossSceneInteractablesRecordsThisScenesIdsInListOrder) {
    auto dataSet = std::make_shared<MainGame::Serialization::InteractionsDataSet>(
        std::vector<MainGame::Serialization::SceneInteractionData>{
            MainGame::Serialization::SceneInteractionData("views-chest"),
            MainGame::Serialization::SceneInteractionData("elsewhere")});
    dataSet->SetInteractables({{"views/Views", "elsewhere"}}, "views/Views");
    auto& collector = Get<MainGame::Interaction::CollectCrossSceneInteractions>("Collector");
    // Without a data set there is nowhere to record the ids, so the call has to fail instead of
    // doing nothing.
    EXPECT_THROW(collector.CollectInteractable(), engine::InvalidOperationException);

    collector.SetDataSet(dataSet);
    collector.CollectInteractable();
    std::vector<std::string> entries;
    for (const auto& data : dataSet->DataSet())
        entries.push_back(data.Id() + ":" + fmt::format("{}", fmt::join(data.Scenes(), ",")));
    // The known id keeps its place and gains this scene, "elsewhere" ends with no scenes and so
    // has nothing after its colon, and the id that was not yet in the set is appended at the end.
    EXPECT_THAT(entries, ElementsAre("views-chest:views/Views", "elsewhere:", "views-crate:views/Views"));
}

TEST_F(ViewsAndListeners, MissingPartsFailClearlyBeforeAnythingStarts) {
    // Added in code, so none of the references that a scene file would fill in are set.
    auto& desk = world.Scene().CreateGameObject("Bare").AddComponent<ViewInteraction>();
    world.container->Inject(desk);
    Trace(desk, "bare");
    desk.Interact(*player);
    auto& lever = world.Scene().CreateGameObject("Empty").AddComponent<AnimatableInteraction>();
    Trace(lever, "empty");
    lever.Interact(*player);
    world.Step();
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_FALSE(control.IsContinuous());
    // The failure reaches the log and does not escape from Interact. The message names the field,
    // which tells a designer what to assign.
    EXPECT_THAT(world.Log(), ::testing::Contains(::testing::HasSubstr("has no _comeInteraction")));
    EXPECT_THAT(world.Log(), ::testing::Contains(::testing::HasSubstr("neither _cutScenePlayer nor")));
}

}  // namespace
