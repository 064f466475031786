/*
 * Drives the game's trigger volumes, deep-water zone, one-shot gate and stuck detector, partly
 * through simulated physics steps and partly by calling their handlers directly. The fixture
 * builds a player with two colliders, binds it and a chase into a container, and loads the
 * volumes' scene beside it, so the volumes under test and the test body share the same player and
 * chase. Water changes and scene events append to one global trace, while other events are caught
 * by handlers that a test subscribes itself. Tests that walk the player teleport it into a volume
 * and then step the world. The stuck detector needs no volume and is ticked by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../player/PlayerRig.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/events/IEvent.h"
#include "game/environment/EnvironmentContent.h"
#include "game/environment/zones/CageTrigger.h"
#include "game/environment/zones/DeepWaterZone.h"
#include "game/environment/zones/DisposablePlayerTrigger.h"
#include "game/environment/zones/StuckHandler.h"
#include "game/game_state/Chase.h"
#include "game/game_state/GameEnder.h"
#include "game/game_state/save/SceneStatesSerializer.h"
#include "game/game_state/save/StateSerializer.h"
#include "game/interaction/CharacterTrigger.h"
#include "game/interaction/DirectionPlayerTrigger.h"
#include "game/interaction/GameObjectTrigger.h"
#include "game/interaction/InteractionContent.h"
#include "game/interaction/SerializeState.h"
#include "game/interaction/SimpleTrigger.h"
#include "game/interaction/StateContent.h"
#include "game/interaction/TriggerSubscriptions.h"
#include "game/player/CameraShake.h"
#include "game/player/InputSystem.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "support/RecordEvent.h"

namespace triggers_and_zones_test {

using MainGame::Character::ICharacter;
using MainGame::Character::PlayerBody;
using MainGame::Environment::CageTrigger;
using MainGame::Environment::DeepWaterZone;
using MainGame::Environment::DisposablePlayerTrigger;
using MainGame::Environment::StuckHandler;
using MainGame::Interaction::CharacterTrigger;
using MainGame::Interaction::DirectionPlayerTrigger;
using MainGame::Interaction::DisposableState;
using MainGame::Interaction::GameObjectTrigger;
using MainGame::Interaction::SimpleTrigger;
using ::testing::ElementsAre;

// Shared by the whole program rather than by one fixture, so entries outlive a test unless
// cleared. Both the scene's trace events and the player's water changes land here, which lets a
// test check their combined order.
std::vector<std::string> g_trace;

// A character that is not the player: what the antagonist's body is to a character volume.
class Stranger final : public engine::Behaviour, public ICharacter {};

// The walking player of tests/content/scenes/player/walk.json, given a kinematic rigid body and a second
// collider ("Hip", on a child), beside the volumes of zones/content/scenes/Zones.json (a row along z = -30).
class TriggersAndZones : public ::testing::Test {
protected:
    // The order matters: the content types are registered and the container is bound before the
    // zones load, and the zones load last because building them uses both.
    TriggersAndZones() {
        g_trace.clear();
        engine::Content::RegisterValue<hush_test::TraceEvent, MainGame::Events::IEvent>("TraceEvent");
        // A raw pointer to the global trace, which stays valid after the fixture is gone.
        hush_test::TraceEvent::sink = &g_trace;
        MainGame::Interaction::RegisterInteractionContent();
        MainGame::Environment::RegisterEnvironmentContent();
        MainGame::Serialization::RegisterStateContent();
        engine::GameObject& body = rig.body->gameObject();
        // Kinematic, so the body stays where a test places it instead of falling or being pushed
        // by the simulation.
        body.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        auto& hip = rig.scenes.ActiveScene().CreateGameObject("Hip", &body.transform());
        // One unit above the body's origin, and a child, so it travels with the body. WalkInto
        // relies on this offset.
        hip.transform().SetLocalPosition({0, 1, 0});
        hip.AddComponent<engine::BoxCollider>().SetSize({0.3f, 0.3f, 0.3f});
        rig.PlaceAt({0, 0, 0});

        // Created before the player because the player's constructor is handed a reference to it.
        shake = &rig.scenes.ActiveScene()
                     .CreateGameObject("Shake")
                     .AddComponent<MainGame::Character::CameraShake>();
        player = std::make_shared<MainGame::Character::Player>(input, *rig.bindings, hands, nullptr, *shake,
                                                               sound, phrases);
        // Reads the state at the moment of the event, so each change leaves one entry that says
        // which way it went.
        player->OnDeepWaterChanged.Subscribe(
            [this] { g_trace.push_back(player->IsInDeepWater() ? "deep water" : "shallow water"); });
        // The volumes get the player and the chase from the scene's container as they are built.
        container.Bind<MainGame::Character::Player>().FromInstance(player);
        container.Bind<MainGame::Chase>().FromInstance(chase);
        LoadZones();
    }
    // Runs before any member is destroyed, so the input, hands, sound and phrases handed to the
    // player still exist while it is disposed.
    ~TriggersAndZones() override { player->Dispose(); }

    // Adds the volumes to the scene that already holds the player and remembers the created
    // objects in zones. Can be called again, as the restore test does, but the earlier objects
    // must be destroyed first, or a lookup by name could find the old copy.
    void LoadZones() {
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/environment/zones/content");
        zones = engine::Content::LoadSceneInto("Zones", rig.scenes.ActiveScene(), &container);
        // Put back at once, because the root is global and later loads would otherwise look in the
        // zones folder.
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    }

    // Precondition: the active scene has an object of this name that carries a T. The result is
    // dereferenced without a check, so a misspelt name crashes the test rather than failing an
    // expectation.
    template <class T>
    T& Get(const std::string& object) {
        return *rig.scenes.ActiveScene().Find(object)->GetComponent<T>();
    }
    engine::Vector3 Position(const std::string& object) {
        return rig.scenes.ActiveScene().Find(object)->transform().position();
    }
    // The player walks (is placed) into a volume, and out again to where it started.
    void WalkInto(const std::string& zone) {
        // Lowering the body by 1 brings the hip, 1 above it, to the volume's own position: for a
        // volume at height 1 the body stands at 0 and the hip at 1.
        rig.body->SetPosition(Position(zone) - engine::Vector3{0, 1, 0});
        // Moving the body raises nothing by itself; the enter and exit calls come out of the
        // physics steps that follow.
        rig.StepSeconds(0.1);
    }
    void WalkOut() {
        rig.body->SetPosition({0, 0, 0});
        rig.StepSeconds(0.1);
    }
    // The collider on the body's own object, in contrast to the hip's on a child. Volumes that
    // look at the collider's object tell the two apart, and volumes that look at its rigid body do
    // not.
    engine::Collider& Legs() { return *rig.body->gameObject().GetComponent<engine::Collider>(); }
    engine::Collider& Hip() {
        return *rig.body->transform().Find("Hip")->gameObject().GetComponent<engine::Collider>();
    }

    // Declared first, so it is built before the player that uses its bindings and destroyed after
    // everything below it.
    hush_test::PlayerRig rig;
    MainGame::Input::InputSystem input{nullptr, nullptr, nullptr};
    MainGame::Character::EmptyHands hands;
    MainGame::Character::SilentPlayer sound;
    MainGame::Character::NoPickupPhrases phrases;
    MainGame::Character::CameraShake* shake = nullptr;
    std::shared_ptr<MainGame::Character::Player> player;
    std::shared_ptr<MainGame::Chase> chase = std::make_shared<MainGame::Chase>();
    engine::Container container;
    // Raw pointers to the objects from the latest LoadZones; the scene owns them, and they dangle
    // once the objects are destroyed.
    std::vector<engine::GameObject*> zones;
};

// --- Deep water ---------------------------------------------------------------------------------------

TEST_F(TriggersAndZones, TwoCollidersInDeepWaterAreReportedOnceAndClearedOnTheLastExit) {
    auto& water = Get<DeepWaterZone>("Water");
    int enters = 0;
    water.OnEnter.Subscribe([&](PlayerBody&) { ++enters; });

    // The count goes 0, 1, 2, 1, 0 over the calls below. The player hears about it just at the
    // step from 0 to 1 and at the step back to 0.
    water.OnTriggerExit(Legs());  // nobody in: nothing changes
    water.OnTriggerEnter(Legs());
    water.OnTriggerEnter(Hip());
    EXPECT_THAT(g_trace, ElementsAre("deep water"));
    EXPECT_EQ(enters, 2) << "the zone's own events are raised for every collider";
    water.OnTriggerExit(Legs());
    EXPECT_TRUE(player->IsInDeepWater());
    water.OnTriggerExit(Hip());
    // One exit too many must leave the count at 0. At -1, the next enter would bring it to 0 and
    // the player would not be told of the water.
    water.OnTriggerExit(Hip());
    EXPECT_THAT(g_trace, ElementsAre("deep water", "shallow water"));
    EXPECT_EQ(water.CollisionsCount(), 0);
}

TEST_F(TriggersAndZones, ThePlayerWadingThroughDeepWaterIsSlowedWhileInside) {
    WalkInto("Water");
    EXPECT_TRUE(player->IsInDeepWater());
    // Here physics makes the calls, and both the legs and the hip are counted, which is why the
    // last exit matters on the way out.
    EXPECT_EQ(Get<DeepWaterZone>("Water").CollisionsCount(), 2);
    WalkOut();
    EXPECT_FALSE(player->IsInDeepWater());
    EXPECT_THAT(g_trace, ElementsAre("deep water", "shallow water"));
}

// --- One-shot player trigger ----------------------------------------------------------------------------

TEST_F(TriggersAndZones, AOneShotTriggerFiresOnceOnlyWhenArmedAndOutsideAChase) {
    auto& gate = Get<DisposablePlayerTrigger>("Gate");
    auto& idle = Get<DisposablePlayerTrigger>("IdleGate");
    int disposed = 0;
    gate.OnDisposed().Subscribe([&] { ++disposed; });
    EXPECT_TRUE(gate.IsActive());
    EXPECT_FALSE(idle.IsActive()) << "unarmed unless the scene says so";

    // Passing through while unarmed must not spend the trigger, since it is armed and expected to
    // fire further down.
    WalkInto("IdleGate");
    WalkOut();
    EXPECT_FALSE(idle.IsDisposed());

    // The same chase object was bound into the container, so starting it here is what the gate
    // sees.
    chase->StartChase();
    WalkInto("Gate");
    WalkOut();
    EXPECT_FALSE(gate.IsDisposed()) << "a chase leaves it ready";
    chase->StopChase();

    // Called directly, because walking in would bring the legs along and fire the trigger.
    gate.OnTriggerEnter(Hip());  // a collider whose own object is not the body's
    EXPECT_FALSE(gate.IsDisposed());

    WalkInto("Gate");
    WalkOut();
    // A second visit after firing: the disposed count and the trace must both stay at one entry.
    WalkInto("Gate");
    EXPECT_TRUE(gate.IsDisposed());
    EXPECT_EQ(gate.StateTitle(), DisposableState::Disposed);
    EXPECT_EQ(disposed, 1);
    EXPECT_THAT(g_trace, ElementsAre("gate events"));

    idle.SetActive(true);
    // The player still stands in the gate from the second visit, so it leaves first and the idle
    // gate gets a clean entry from outside.
    WalkOut();
    WalkInto("IdleGate");
    EXPECT_TRUE(idle.IsDisposed()) << "armed by a story step";
    EXPECT_THAT(g_trace, ElementsAre("gate events", "idle gate events"));
}

// The trigger's state component is collected with the scene's one-shot objects, and a scene restored
// from it finds the trigger spent.
TEST_F(TriggersAndZones, AFiredTriggerIsSavedAsDisposedAndStaysSpentAfterARestore) {
    using MainGame::Serialization::SceneStatesSerializer;
    auto ender = std::make_shared<MainGame::GameEnder>();
    auto states = std::make_shared<MainGame::Serialization::StateSerializer>();
    // Each call collects the scene's state components afresh and refreshes their states into the
    // shared serializer, so a later record replaces the gate's earlier entry and the text can be
    // compared before and after firing.
    auto record = [&] {
        SceneStatesSerializer<DisposableState> scene(
            ender, states, SceneStatesSerializer<DisposableState>::FindStatables(rig.scenes.ActiveScene()));
        scene.RefreshStates();
        scene.Dispose();
    };
    // Recorded before anything fires, to show that an untouched trigger is saved too, as
    // available.
    record();
    EXPECT_THAT(states->GetSerializedData(),
                ::testing::HasSubstr(R"({"Id":"demo-gate-trigger","State":"Available"})"));

    WalkInto("Gate");
    WalkOut();
    record();
    EXPECT_THAT(states->GetSerializedData(),
                ::testing::HasSubstr(R"({"Id":"demo-gate-trigger","State":"Disposed"})"));

    // The next visit: a fresh copy of the scene, restored as the scene loader does.
    for (engine::GameObject* zone : zones) engine::DestroyImmediate(zone);
    // Replaces the pointers in zones, which refer to destroyed objects by now. The new gate starts
    // out available, so what follows depends on the restored state alone.
    LoadZones();
    auto& gate = Get<DisposablePlayerTrigger>("Gate");
    int disposed = 0;
    // Subscribed before the state is restored, so a disposal event raised by the restore itself
    // would be counted and fail the test.
    gate.OnDisposed().Subscribe([&] { ++disposed; });
    auto& state = Get<MainGame::Serialization::SerializeDisposableState>("Gate");
    SceneStatesSerializer<DisposableState> scene(ender, states, {&state});
    DisposableState saved{};
    ASSERT_TRUE(scene.TryGetData(state.Id(), saved));
    // The saved state goes in before Initialize, so the component starts up already disposed
    // instead of available.
    state.MoveToState(saved);
    state.Initialize();
    scene.Dispose();

    // Drops the entry left by the first visit's firing, so anything found afterwards comes from
    // the restored gate.
    g_trace.clear();
    WalkInto("Gate");
    EXPECT_TRUE(gate.IsDisposed());
    EXPECT_EQ(disposed, 0);
    EXPECT_TRUE(g_trace.empty());
}

// --- Player, character and object volumes ---------------------------------------------------------------

TEST_F(TriggersAndZones, ADirectionTriggerCountsThePlayerOnlyComingTheIntendedWay) {
    // The trigger judges the direction from the main camera's position relative to the volume, not
    // from the player's movement, so the cases move the camera and leave the player where it is.
    auto& camera = rig.scenes.ActiveScene().CreateGameObject("MainCamera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    auto& trigger = Get<DirectionPlayerTrigger>("Direction");  // enter facing +z, exit facing -z, 45 degrees
    std::vector<std::string> seen;
    trigger.OnEnter.Subscribe([&](PlayerBody&) { seen.push_back("enter"); });
    trigger.OnExit.Subscribe([&](PlayerBody&) { seen.push_back("exit"); });
    const engine::Vector3 at = Position("Direction");

    struct Case {
        const char* what;
        engine::Vector3 camera;  // relative to the volume
        bool enters;
    };
    // The angle is taken on the ground plane. With z at -3, an x of 2.517 is atan(2.517 / 3) = 40
    // degrees, inside the 45 allowed, and 3.575 is 50 degrees, outside. The camera 20 up and 1
    // behind passes because height is ignored, and the one right above passes although it has no
    // horizontal direction at all.
    for (const Case& c :
         {Case{"straight on along the enter direction", {0, 0.6f, -3}, true},
          Case{"from high above, a little behind", {0, 20, -1}, true},
          Case{"from right above it", {0, 3, 0}, true}, Case{"40 degrees off", {2.517f, 0.6f, -3}, true},
          Case{"50 degrees off", {3.575f, 0.6f, -3}, false}, Case{"from the side", {-3, 0.6f, 0}, false},
          Case{"against it", {0, 0.6f, 3}, false}}) {
        SCOPED_TRACE(c.what);
        seen.clear();
        camera.transform().SetPosition(at + c.camera);
        trigger.OnTriggerEnter(Legs());
        EXPECT_EQ(trigger.IsPlayerInTrigger(), c.enters);
        EXPECT_EQ(seen, c.enters ? std::vector<std::string>{"enter"} : std::vector<std::string>{});
        // Out along the exit direction: counted, whether the enter was or not.
        camera.transform().SetPosition(at + engine::Vector3{0, 0.6f, 3});
        // Besides being checked, this exit clears the inside flag, so each case starts with the
        // player outside.
        trigger.OnTriggerExit(Legs());
        EXPECT_FALSE(trigger.IsPlayerInTrigger());
        EXPECT_EQ(seen.back(), "exit");
    }

    // Back out the way it came is not the way out.
    seen.clear();
    // From z = -3 the view towards the volume is +z, opposite to the exit direction. The exit is
    // therefore not counted, and the player still reads as inside.
    camera.transform().SetPosition(at + engine::Vector3{0, 0.6f, -3});
    trigger.OnTriggerEnter(Legs());
    trigger.OnTriggerExit(Legs());
    EXPECT_TRUE(trigger.IsPlayerInTrigger());
    EXPECT_THAT(seen, ElementsAre("enter"));
}

TEST_F(TriggersAndZones, ADirectionTriggerWithoutDirectionsEntersOnceAndAcceptsEveryExit) {
    auto& trigger = Get<DirectionPlayerTrigger>("AnyWay");
    std::vector<std::string> seen;
    trigger.OnEnter.Subscribe([&](PlayerBody&) { seen.push_back("enter"); });
    trigger.OnExit.Subscribe([&](PlayerBody&) { seen.push_back("exit"); });

    // Enters are guarded by the inside flag and exits are not: the exit with nobody inside is
    // reported, the hip's enter after the legs' is swallowed, and both later exits are reported.
    trigger.OnTriggerExit(Legs());
    trigger.OnTriggerEnter(Legs());
    trigger.OnTriggerEnter(Hip());
    trigger.OnTriggerExit(Hip());
    trigger.OnTriggerExit(Legs());
    EXPECT_THAT(seen, ElementsAre("exit", "enter", "exit", "exit"));
    EXPECT_FALSE(trigger.IsPlayerInTrigger());

    WalkInto("AnyWay");  // no camera in the scene: nothing to judge by, nothing needed
    EXPECT_TRUE(trigger.IsPlayerInTrigger());
}

TEST_F(TriggersAndZones, ACharacterVolumeHoldsUntilEveryCharacterHasLeft) {
    auto& volume = Get<CharacterTrigger>("Characters");
    auto& stranger = rig.scenes.ActiveScene().CreateGameObject("Stranger");
    // Far from the volumes, which lie along z = -30, so the stranger starts outside all of them.
    stranger.transform().SetPosition({20, 1, 30});
    stranger.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    stranger.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    stranger.AddComponent<Stranger>();
    rig.StepSeconds(0.04);

    WalkInto("Characters");
    EXPECT_TRUE(volume.IsCharacterInTrigger());
    // Now two characters are inside at once, so the player's leaving alone must not empty the
    // volume.
    stranger.transform().SetPosition(Position("Characters"));
    rig.StepSeconds(0.1);
    WalkOut();
    EXPECT_TRUE(volume.IsCharacterInTrigger()) << "the stranger is still inside";
    stranger.transform().SetPosition({20, 1, 30});
    rig.StepSeconds(0.1);
    EXPECT_FALSE(volume.IsCharacterInTrigger());

    // A character on a collider without a rigid body is never counted.
    auto& statue = rig.scenes.ActiveScene().CreateGameObject("Statue");
    statue.transform().SetPosition({50, 1, 50});
    auto& statueCollider = statue.AddComponent<engine::BoxCollider>();
    statue.AddComponent<Stranger>();
    int enters = 0;
    volume.OnEnter.Subscribe([&](ICharacter&) { ++enters; });
    // Called directly, so the lack of a rigid body is what decides the outcome and not whether
    // physics would report the contact.
    volume.OnTriggerEnter(statueCollider);
    EXPECT_EQ(enters, 0);
    EXPECT_FALSE(volume.IsCharacterInTrigger());
}

// Pen carries all three kinds of volume on one object, so a single entry reaches each of them and
// their reports mix in one list.
TEST_F(TriggersAndZones, ObjectVolumesReportTheirObjectOrEveryCollider) {
    auto& objectTrigger = Get<GameObjectTrigger>("Pen");
    auto& cage = Get<CageTrigger>("Pen");
    auto& simple = Get<SimpleTrigger>("Pen");
    std::vector<std::string> seen;
    objectTrigger.OnEnter.Subscribe([&](engine::Transform& t) { seen.push_back("object in " + t.name()); });
    objectTrigger.OnExit.Subscribe([&](engine::Transform& t) { seen.push_back("object out " + t.name()); });
    cage.OnCageEnter.Subscribe([&] { seen.push_back("caged"); });
    simple.OnObjectEnter.Subscribe([&](engine::Collider& c) { seen.push_back("any in " + c.name()); });
    simple.OnObjectExit.Subscribe([&](engine::Collider& c) { seen.push_back("any out " + c.name()); });
    // Nothing may be reported during this step: the list is not cleared before the crate's entry
    // is checked.
    rig.StepSeconds(0.04);

    engine::Transform& crate = rig.scenes.ActiveScene().Find("Crate")->transform();
    crate.SetPosition(Position("Pen"));
    rig.StepSeconds(0.1);
    // The plain trigger reports any collider, while the object trigger and the cage ignore the
    // crate because it is not the object they wait for.
    EXPECT_THAT(seen, ElementsAre("any in Crate"));
    EXPECT_FALSE(objectTrigger.IsObjectInTrigger());
    crate.SetPosition({-30, 1, 30});
    rig.StepSeconds(0.1);

    // Drops the crate's entry and its exit, which the plain trigger reported as well.
    seen.clear();
    engine::Transform& cart = rig.scenes.ActiveScene().Find("Cart")->transform();
    cart.SetPosition(Position("Pen"));
    rig.StepSeconds(0.1);
    EXPECT_TRUE(objectTrigger.IsObjectInTrigger());
    // Unordered, because the order in which the components and the cart's two colliders are served
    // is not part of what is checked.
    EXPECT_THAT(seen,
                ::testing::UnorderedElementsAre("object in Cart", "caged", "any in Cart", "any in Wheel"))
        << "the cart's wheel is not the cart";
    seen.clear();
    cart.SetPosition({30, 1, 30});
    rig.StepSeconds(0.1);
    EXPECT_FALSE(objectTrigger.IsObjectInTrigger());
    EXPECT_THAT(seen, ::testing::UnorderedElementsAre("object out Cart", "any out Cart", "any out Wheel"));
}

TEST_F(TriggersAndZones, TriggerSubscriptionsForwardBothEventsUntilUnsubscribed) {
    auto& trigger = Get<DirectionPlayerTrigger>("AnyWay");
    std::vector<std::string> seen;
    Extensions::Event::TriggerSubscriptions<PlayerBody> subscription(
        trigger, [&](PlayerBody& body) { seen.push_back("enter " + body.name()); },
        [&](PlayerBody& body) { seen.push_back("exit " + body.name()); });
    trigger.OnTriggerEnter(Legs());
    trigger.OnTriggerExit(Legs());
    // Detaches both handlers at once, so the enter and exit that follow must add nothing to the
    // list.
    subscription.Unsubscribe();
    subscription.Unsubscribe();  // harmless
    trigger.OnTriggerEnter(Legs());
    trigger.OnTriggerExit(Legs());
    EXPECT_THAT(seen, ElementsAre("enter Player", "exit Player"));
}

// --- Stuck detector -------------------------------------------------------------------------------------

// Steps of 0.02 s: a body held for 5 steps (0.1 s) is stuck; moving steps before that wind the timer down.
TEST_F(TriggersAndZones, AStuckBodyIsReportedOnceAndItsTimerWindsDownRatherThanResets) {
    engine::Transform& body = rig.scenes.ActiveScene().CreateGameObject("Barrow").transform();
    // Stuck after 0.1 s, where a move of up to 0.05 in a step still counts as standing still.
    StuckHandler handler(body, 0.1f, 0.05f);
    std::vector<std::string> seen;
    handler.OnStuck.Subscribe([&] { seen.push_back("stuck"); });
    handler.OnUnstuck.Subscribe([&] { seen.push_back("unstuck"); });
    // Every timer value in the table below assumes this step length, so the test stops here if it
    // differs.
    ASSERT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);

    struct Step {
        float move;   // along x this step
        float timer;  // after it
        bool stuck;
    };
    // Three still steps bring the timer to 0.06 and two moving ones take it back to 0.02, so four
    // more still steps reach 0.1; after a reset it would take five. On reaching the limit the
    // timer returns to 0 and stays there while the body is stuck. It does not go below 0 either,
    // so the last run needs a full five steps.
    const std::vector<Step> steps = {
        {0.01f, 0.02f, false}, {0, 0.04f, false},    {0, 0.06f, false},  // within 0.05 counts as still
        {0.3f, 0.04f, false},  {0.3f, 0.02f, false},                     // moving: wound down, not reset
        {0, 0.04f, false},     {0, 0.06f, false},    {0, 0.08f, false},  //
        {0, 0, true},                                                    // 0.1 s still in all: stuck
        {0, 0, true},          {0, 0, true},                             // no second report
        {0.3f, 0, false},                                                // the first moving step frees it
        {0.3f, 0, false},                                                // then winds down from 0
        {0, 0.02f, false},     {0, 0.04f, false},    {0, 0.06f, false}, {0, 0.08f, false}, {0, 0, true},
    };
    float x = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        // Moves add up, so each entry is the distance from the previous step's position and not
        // from the start.
        x += steps[i].move;
        body.SetPosition({x, 0, 0});
        handler.FixedTick();
        // Repeated sums of 0.02 in single precision are not exact, hence the tolerance.
        EXPECT_NEAR(handler.Timer(), steps[i].timer, 1e-5f);
        EXPECT_EQ(handler.IsStuck(), steps[i].stuck);
    }
    EXPECT_THAT(seen, ElementsAre("stuck", "unstuck", "stuck"));
}

// Exactly the limit in steps: 50 steps of 0.02 s make 1 s despite the single-precision sum.
TEST_F(TriggersAndZones, StandingStillForExactlyTheLimitIsStuckOnThatStep) {
    engine::Transform& body = rig.scenes.ActiveScene().CreateGameObject("Barrow").transform();
    StuckHandler handler(body, 1.0f, 0.01f);
    int stuck = 0;
    handler.OnStuck.Subscribe([&] { ++stuck; });
    // The body is not moved, so each tick adds 0.02 s: 49 ticks make 0.98 s, one step short of the
    // limit.
    for (int i = 0; i < 49; ++i) handler.FixedTick();
    EXPECT_EQ(stuck, 0);
    handler.FixedTick();
    EXPECT_EQ(stuck, 1);
}

}  // namespace triggers_and_zones_test
