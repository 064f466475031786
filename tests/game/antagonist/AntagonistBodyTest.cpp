// The antagonist's body: its catch rays, switching the antagonist on and off, the events it relays, its
// scripted moves and the speed it reports during them, and how doors see it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/audio/Audio.h"
#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/AntagonistContent.h"
#include "game/antagonist/body/AntagonistBindings.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/links/INavigationLink.h"
#include "game/antagonist/navigation/AgentMovement.h"
#include "game/antagonist/stun/EnemyStunTrigger.h"
#include "game/interaction/DoorsAgentTrigger.h"
#include "game/interaction/IEnemyStun.h"
#include "game/interaction/InteractionContent.h"
#include "game/player/PlayerBody.h"
#include "support/World.h"

namespace body_test {
namespace {

using engine::Vector3;
using MainGame::AntagonistBrain::AntagonistBindings;
using MainGame::AntagonistBrain::AntagonistBody;
using MainGame::AntagonistBrain::Links::INavigationLink;
using MainGame::AntagonistBrain::Links::LinkType;
using MainGame::AntagonistBrain::Movement::AgentMovement;
using MainGame::AntagonistBrain::Stun::IEnemyStun;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A bare link for the relay test: it is only passed by reference when the linking start event is
// raised, so both ends can be null and the controls can be empty.
class BodyTestLink final : public engine::Behaviour, public INavigationLink {
public:
    [[nodiscard]] engine::Transform* StartPoint() const override { return nullptr; }
    [[nodiscard]] engine::Transform* EndPoint() const override { return nullptr; }
    [[nodiscard]] LinkType Type() const override { return LinkType::Climbing; }
    void Break() override {}
    void Stop() override {}
    void Resume() override {}
};

// Being a component as well as a stun, it can sit on a thrown object beside the collider and the
// rigidbody and be found there.
class BodyTestBrick final : public engine::Behaviour, public IEnemyStun {
public:
    [[nodiscard]] MainGame::AntagonistBrain::States::EnemyStunType StunType() const override {
        return MainGame::AntagonistBrain::States::EnemyStunType::Brick;
    }
    // It agrees to every stun, so in the brick test the speed alone decides whether the event
    // comes.
    [[nodiscard]] bool CanStun() const override { return true; }
    void SetActiveStun(bool) override {}
};

// A floor with a baked mesh and the test template's antagonist standing at the origin, facing +Z.
class AntagonistBodyTest : public ::testing::Test {
protected:
    // The order matters: the content types are registered before the templates that use them are
    // loaded, and the floor is baked before the antagonist appears, so its agent has a mesh to
    // stand on.
    AntagonistBodyTest() {
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        engine::Physics::RegisterContent();
        engine::Navigation::RegisterContent();
        engine::Audio::RegisterContent();
        engine::RegisterRenderContent();
        MainGame::Interaction::RegisterInteractionContent();
        MainGame::AntagonistBrain::RegisterAntagonistContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/antagonist/content/body");

        // Centred at -0.5 and 1 high, so its top lies at y = 0. It reaches from -10 to 10 along X
        // and Z, which covers every position the tests below place or move the antagonist to.
        Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
        engine::NavMesh::Bake(world.Scene());

        antagonist = &engine::Content::Instantiate(*engine::Content::LoadTemplate("Antagonist"));
        body = antagonist->GetComponent<AntagonistBody>();
        movement = antagonist->GetComponent<AgentMovement>();
        agent = antagonist->GetComponent<engine::NavAgent>();
        rigidbody = antagonist->GetComponent<engine::Rigidbody>();

        // From here on each event of the body adds one name to the list, so a test can check which
        // events came, in what order and how often. Tests that need more detail subscribe a second
        // handler of their own.
        body->OnPathComplete.Subscribe([this] { events.push_back("path complete"); });
        body->OnPlayerTouch.Subscribe([this] { events.push_back("player touch"); });
        body->OnProjectileEnter.Subscribe([this](IEnemyStun&) { events.push_back("projectile"); });
        body->OnAntagonistStep.Subscribe([this] { events.push_back("step"); });
        body->OnLinkingStart.Subscribe([this](INavigationLink&) { events.push_back("linking start"); });
        body->OnLinkingEnd.Subscribe([this] { events.push_back("linking end"); });
    }
    // The content cache and the physics settings are global, so both are reset here for the next
    // test. The world is still alive at this point, since members are destroyed after this body
    // has run.
    ~AntagonistBodyTest() override {
        engine::Content::ClearCache();
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
    }

    // Makes a box centred on the position, with its full size given, not half extents. It comes
    // back active, so a test that wants the box out of the way has to switch it off.
    engine::GameObject& Box(const std::string& name, const Vector3& position, const Vector3& size,
                            const char* layer = "Default") {
        engine::GameObject& object = world.Scene().CreateGameObject(name);
        object.transform().SetPosition(position);
        object.SetLayer(engine::LayerMask::NameToLayer(layer));
        // Switched off while it is put together, so the collider first becomes active with its
        // final size.
        object.SetActive(false);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        object.SetActive(true);
        return object;
    }
    // Finds a part by name among the antagonist's children and returns the first match. A missing
    // name throws, so a changed template fails with the part's name and not with a null pointer.
    engine::GameObject& Part(const char* name) const {
        for (engine::Transform* t : antagonist->GetComponentsInChildren<engine::Transform>(true)) {
            if (t->name() == name) return t->gameObject();
        }
        throw std::runtime_error(std::string("no part ") + name);
    }
    // A kinematic body of the player's, carrying the player's body component.
    engine::GameObject& Player(const Vector3& position) {
        engine::GameObject& object = world.Scene().CreateGameObject("Player");
        object.transform().SetPosition(position);
        object.SetLayer(engine::LayerMask::NameToLayer("Player"));
        object.SetActive(false);
        // Kinematic, so gravity does not pull it down and it stays at the height a test gives it.
        object.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        object.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
        object.AddComponent<MainGame::Character::PlayerBody>();
        object.SetActive(true);
        return object;
    }

    // Declared first, so it is built before the other members and destroyed after them; the
    // constructor body already creates objects in its scene.
    hush_test::World world;
    // This pointer and the four below own nothing and are filled in the constructor. Once a test
    // destroys the antagonist, none of them may be used again.
    engine::GameObject* antagonist = nullptr;
    AntagonistBody* body = nullptr;
    AgentMovement* movement = nullptr;
    engine::NavAgent* agent = nullptr;
    engine::Rigidbody* rigidbody = nullptr;
    std::vector<std::string> events;
};

// ---- Catch rays. The chest ray starts at (0, 1.5, 0), the hips ray at (0, 0.5, 0); the player's catch
// point is 3 m ahead at chest height minus half a metre. Halfway, the chest ray passes at 1.25 m, the hips
// ray at 0.75 m: the high wall stops only the first, the low wall only the second.

TEST_F(AntagonistBodyTest, TheCatchRaysFollowTheirTable) {
    // Spans y from 1.2 to 1.7, so it covers the chest ray at 1.25 and leaves the hips ray at 0.75
    // free.
    engine::GameObject& high = Box("HighWall", {0, 1.45f, 1.5f}, {2, 0.5f, 0.2f});
    // Spans y from 0.2 to 0.8, so it covers the hips ray at 0.75 but stays below the chest ray at
    // 1.25.
    engine::GameObject& low = Box("LowWall", {0, 0.5f, 1.5f}, {2, 0.6f, 0.2f});
    // Same place and size as the high wall, so a different result can come only from its layer.
    engine::GameObject& glass = Box("Glass", {0, 1.45f, 1.5f}, {2, 0.5f, 0.2f}, "Transparent");
    const Vector3 catchPoint{0, 1, 3};

    struct Case {
        const char* name;
        bool highWall, lowWall, glassWall;
        bool needDownRay;
        bool caught;
    };
    // The rows amount to one rule: a clear chest ray catches whatever the hips ray meets; a
    // blocked one still catches if the down ray is asked for and the hips ray is clear.
    const Case cases[] = {
        {"nothing between", false, false, false, false, true},
        {"a wall before the chest", true, false, false, false, false},
        {"a wall before the chest, the down ray asked for", true, false, false, true, true},
        {"a wall before the hips only", false, true, false, false, true},
        {"both rays blocked, the down ray asked for", true, true, false, true, false},
        {"a wall on a layer off the mask", false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three walls are set for every row, because they start out active and would otherwise
        // carry over from the row before.
        high.SetActive(c.highWall);
        low.SetActive(c.lowWall);
        glass.SetActive(c.glassWall);
        EXPECT_EQ(body->TryRaycast(catchPoint, c.needDownRay), c.caught);
    }

    // The rows above have logged too; clearing the log leaves just the lines of the one call
    // below.
    world.log.Clear();
    high.SetActive(true);
    low.SetActive(false);
    glass.SetActive(false);
    EXPECT_FALSE(body->TryRaycast(catchPoint, false));
    // A ray that hits nothing has an empty object name, which is why the second message has two
    // spaces before NeedDownRay.
    EXPECT_THAT(world.Log(), ElementsAre("isHitted1 = True Object HighWall",
                                         "isHitted2 = False Object  NeedDownRay = False"));
}

// The catch point equals the chest ray's origin, so the vector between them is zero. The down ray
// is not asked for, so the first ray alone decides the answer.
TEST_F(AntagonistBodyTest, ACatchPointAtARayOriginLeavesThatRayClear) {
    Box("LowWall", {0, 0.5f, 0.5f}, {2, 0.6f, 0.2f});
    // Ray 1 has no length and so no direction: it hits nothing.
    EXPECT_TRUE(body->TryRaycast({0, 1.5f, 0}, false));
}

TEST_F(AntagonistBodyTest, WithoutRayCatchingTheRaysNeverCatchAndLogNothing) {
    // A second antagonist from another template. With no wall in place and the down ray asked for,
    // the usual template would catch this point, so the refusal comes from the template's own
    // setting.
    engine::GameObject& rayless = engine::Content::Instantiate(*engine::Content::LoadTemplate("Rayless"));
    world.log.Clear();
    EXPECT_FALSE(rayless.GetComponent<AntagonistBody>()->TryRaycast({0, 1, 3}, true));
    EXPECT_TRUE(world.Log().empty());
}

// ---- Switching on and off.

TEST_F(AntagonistBodyTest, SwitchingOnAndOffSwitchesTheModelTheCollisionsAndTheWalkingRequests) {
    engine::GameObject& model = Part("Model");
    // The body starts out disabled, before any call to switch it on or off.
    EXPECT_FALSE(body->Enabled());

    // Off: walking requests are dropped, placements still work.
    body->SetActive(false);
    EXPECT_FALSE(rigidbody->detectCollisions());
    EXPECT_FALSE(model.activeSelf());
    // A move to where the body already stands completes at once, so an accepted request would show
    // up as a path complete event. The same call below, with the body switched on, does raise it.
    body->MoveTo(body->Position());
    EXPECT_TRUE(events.empty());
    body->SetPosition({2, 0, 0});  // onto the mesh, just above the floor
    EXPECT_LT(engine::Vector::Distance(body->Position(), {2, 0, 0}), 0.1f);
    events.clear();  // a placement ends any link

    body->SetActive(true);
    EXPECT_TRUE(body->Enabled());
    EXPECT_TRUE(rigidbody->detectCollisions());
    EXPECT_TRUE(model.activeSelf());
    body->MoveTo(body->Position());
    EXPECT_THAT(events, ElementsAre("path complete"));

    body->SetActive(false);
    EXPECT_FALSE(body->Enabled());
    EXPECT_FALSE(rigidbody->detectCollisions());
    EXPECT_FALSE(model.activeSelf());
}

// The state is sampled inside the linking end handler, because afterwards the agent is already
// back and the order could no longer be seen.
TEST_F(AntagonistBodyTest, SwitchingOffDuringACrossingBreaksTheLinkThenHandsTheAgentBack) {
    engine::GameObject& model = Part("Model");
    body->SetActive(true);
    // What a traversal leaves while it runs: the agent switched off, the movement linking.
    body->ActiveAgentUpdating(false);
    movement->SetLinking(true);

    struct Seen {
        bool enabled, collisions, modelShown, agentEnabled;
    };
    std::vector<Seen> seen;
    // Runs in the middle of the switch-off below and records what a listener would find at that
    // moment.
    body->OnLinkingEnd.Subscribe([&] {
        seen.push_back(
            {body->Enabled(), rigidbody->detectCollisions(), model.activeSelf(), agent->enabled()});
    });
    body->SetActive(false);

    // Everything else is switched off before the link ends; the agent comes back after.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].enabled);
    EXPECT_FALSE(seen[0].collisions);
    EXPECT_FALSE(seen[0].modelShown);
    EXPECT_FALSE(seen[0].agentEnabled);
    EXPECT_TRUE(agent->enabled());
    EXPECT_TRUE(agent->updatePosition());
    EXPECT_TRUE(agent->updateRotation());
}

// The counterpart of the test above: the agent is switched off in the same way, but the movement
// is not linking. So no link end is raised and the agent stays off, as its caller left it.
TEST_F(AntagonistBodyTest, SwitchingOffWithoutACrossingLeavesTheAgentAlone) {
    body->SetActive(true);
    body->ActiveAgentUpdating(false);
    body->SetActive(false);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(agent->enabled());
}

// The two calls differ: stopping a link raises nothing here, while breaking one raises the end
// event even with no link running, so listeners must cope with an end that had no start.
TEST_F(AntagonistBodyTest, BreakingALinkEndsItEvenWhenNoneRan) {
    body->StopLinking();
    EXPECT_TRUE(events.empty());
    body->BreakLink();
    EXPECT_THAT(events, ElementsAre("linking end"));
    EXPECT_EQ(body->LinkingType(), LinkType::None);
}

// ---- Relayed events.

TEST_F(AntagonistBodyTest, RelaysItsPartsEventsOnceWhileEnabledAndNoneWhileDisabled) {
    body->SetActive(true);
    auto& link = world.Scene().CreateGameObject("Link").AddComponent<BodyTestLink>();
    auto& brick = world.Scene().CreateGameObject("Brick").AddComponent<BodyTestBrick>();
    auto& stunTrigger = *Part("Stun").GetComponent<MainGame::AntagonistBrain::Stun::EnemyStunTrigger>();
    auto& catchArea = *Part("CatchArea").GetComponent<MainGame::Interaction::PlayerTrigger>();
    auto& player = world.Scene().CreateGameObject("Someone").AddComponent<MainGame::Character::PlayerBody>();
    // Raises the events on the parts, not on the body, so a name reaches the list only if the body
    // passes it on. The step is the exception, being a direct call.
    const auto raiseAll = [&] {
        movement->OnPathComplete.Invoke();
        movement->OnLinkingStart.Invoke(link);
        movement->OnLinkingEnd.Invoke();
        stunTrigger.OnTrigger.Invoke(brick);
        catchArea.OnEnter.Invoke(player);
        body->OnStep();
    };
    const std::vector<std::string> all = {"path complete", "linking start", "linking end",
                                          "projectile",    "player touch",  "step"};

    raiseAll();
    // Compares the whole list, so a handler subscribed twice would fail here with a repeated name.
    EXPECT_EQ(events, all);

    events.clear();
    body->SetEnabled(false);
    raiseAll();
    EXPECT_THAT(events, ElementsAre("step"));  // the animation calls the body itself

    events.clear();
    // Enabling again must restore each subscription exactly once; a leftover from the first time
    // would double the names.
    body->SetEnabled(true);
    raiseAll();
    EXPECT_EQ(events, all);
}

TEST_F(AntagonistBodyTest, ThePlayerWalkingIntoTheCatchAreaTouchesOnlyWhileSwitchedOn) {
    // Starts 5 m ahead, outside the catch area, and is later moved to 0.6 m, which is inside it.
    engine::GameObject& player = Player({0, 1, 5});
    body->SetActive(false);
    player.transform().SetPosition({0, 1, 0.6f});
    // Overlaps are found by the physics step, so moving the transform is not enough; the world has
    // to run before the result is read.
    world.Step(3);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(body->IsPlayerInCatchArea());

    // Taken out again before the antagonist is switched on, so that the touch below comes from a
    // fresh entry.
    player.transform().SetPosition({0, 1, 5});
    world.Step(3);
    body->SetActive(true);
    player.transform().SetPosition({0, 1, 0.6f});
    world.Step(3);
    EXPECT_THAT(events, ElementsAre("player touch"));
    EXPECT_TRUE(body->IsPlayerInCatchArea());
}

TEST_F(AntagonistBodyTest, ABrickStunsOnlyAboveTheTriggersSpeed) {
    body->SetActive(true);
    // Keeps the addresses, not just names, so the test can tell which brick did the stunning.
    std::vector<IEnemyStun*> stuns;
    body->OnProjectileEnter.Subscribe([&](IEnemyStun& stun) { stuns.push_back(&stun); });
    // From either side, so that the second does not meet the first.
    const auto throwBrick = [&](const char* name, float x, float speed) -> BodyTestBrick& {
        engine::GameObject& object = world.Scene().CreateGameObject(name);
        object.transform().SetPosition({x, 1, 0});
        object.SetLayer(engine::LayerMask::NameToLayer("Projectile"));
        object.SetActive(false);
        auto& brick = object.AddComponent<BodyTestBrick>();
        auto& rb = object.AddComponent<engine::Rigidbody>();
        // Without gravity the brick flies level at height 1 and does not drop to the floor on the
        // way.
        rb.SetUseGravity(false);
        object.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
        object.SetActive(true);
        // Set after activation, once the rigidbody is live.
        rb.SetVelocity({speed, 0, 0});
        return brick;
    };

    throwBrick("Slow", -1.5f, 0.5f);
    // At 0.5 m/s three seconds cover 1.5 m, the whole way to the antagonist's axis, so the brick
    // arrives and is turned down for its speed, not for falling short.
    world.StepSeconds(3);
    EXPECT_TRUE(stuns.empty());

    BodyTestBrick& fast = throwBrick("Fast", 1.5f, -5);
    // At 5 m/s the 1.5 m take 0.3 s, so one second is ample.
    world.StepSeconds(1);
    EXPECT_THAT(stuns, ElementsAre(&fast));
}

// ---- Scripted moves and the speed they report.

TEST_F(AntagonistBodyTest, CurrentSpeedIsTheLastSpeedBasedMovesWhileAnyMoveRuns) {
    body->ActiveAgentUpdating(false);  // as a crossing does: a switched-off agent reports its speed setting
    EXPECT_FLOAT_EQ(body->CurrentSpeed(), 3);

    // 2 m at 2 m/s take about a second, so the move is still running after the quarter second
    // below.
    engine::Task<> bySpeed = body->ChangePositionBySpeed({2, 0, 0}, 2, {});
    world.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(body->CurrentSpeed(), 2);
    EXPECT_FALSE(bySpeed.IsCompleted());

    // A newer move kills the running one, whose caller then continues; the speed stays the last one set.
    engine::Task<> byDuration = body->ChangePositionTo({0, 0, 4}, 1, {});
    EXPECT_TRUE(bySpeed.IsCompleted());
    world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(body->CurrentSpeed(), 2);
    EXPECT_FALSE(byDuration.IsCompleted());

    // 0.5 s and 0.6 s make 1.1 s, just past the one second the move takes.
    world.StepSeconds(0.6);
    EXPECT_TRUE(byDuration.IsCompleted());
    EXPECT_FALSE(byDuration.IsFaulted());
    EXPECT_LT(engine::Vector::Distance(body->Position(), {0, 0, 4}), 1e-3f);
    // With no move left, the value falls back to the agent's speed setting.
    EXPECT_FLOAT_EQ(body->CurrentSpeed(), 3);
}

TEST_F(AntagonistBodyTest, ACancelledMoveStopsWhereItIsWithoutAnError) {
    body->ActiveAgentUpdating(false);
    engine::CancellationTokenSource source;
    engine::Task<> move = body->ChangePositionTo({0, 0, 4}, 1, source.Token());
    world.StepSeconds(0.5);
    source.Cancel();
    // Gives the move one frame in which to notice the cancellation.
    world.Step();
    EXPECT_TRUE(move.IsCompleted());
    EXPECT_FALSE(move.IsFaulted());
    const Vector3 stopped = body->Position();
    // Halfway through, the body should be near z = 2; the wide bounds only rule out that it stayed
    // at the start or jumped to the goal.
    EXPECT_GT(stopped.z, 0.5f);
    EXPECT_LT(stopped.z, 3.5f);
    world.StepSeconds(1);
    // Exact equality is meant: after a cancelled move nothing may shift the body any more.
    EXPECT_EQ(body->Position(), stopped);
    EXPECT_FLOAT_EQ(body->CurrentSpeed(), 3);
}

TEST_F(AntagonistBodyTest, PausedMovesHoldAndDisablingTheBodyEndsThem) {
    body->ActiveAgentUpdating(false);
    const engine::Quaternion turned = engine::Rotation::Euler(0, 90, 0);
    engine::Task<> turn = body->ChangeRotationTo(turned, 1, {});
    engine::Task<> move = body->ChangePositionTo({0, 0, 4}, 1, {});
    world.StepSeconds(0.25);
    // Position and rotation have separate time scales. Zero holds a move without ending it, so
    // both tasks stay pending.
    body->SetPositionChangingTimeScale(0);
    body->SetRotationChangingTimeScale(0);
    const Vector3 held = body->Position();
    const engine::Quaternion heldTurn = body->Rotation();
    world.StepSeconds(1);
    EXPECT_EQ(body->Position(), held);
    EXPECT_EQ(body->Rotation(), heldTurn);

    // Only the turn goes on. A quarter of its second has passed, so the remaining 0.75 s fit into
    // the next second, while the move is still held.
    body->SetRotationChangingTimeScale(1);
    world.StepSeconds(1);
    EXPECT_TRUE(turn.IsCompleted());
    EXPECT_LT(engine::Rotation::Angle(body->Rotation(), turned), 0.01f);
    EXPECT_FALSE(move.IsCompleted());

    body->SetEnabled(false);
    // Checked without a world step in between: disabling the body completes the pending task at
    // once, even one held at time scale zero, and leaves the body where it was held.
    EXPECT_TRUE(move.IsCompleted());
    EXPECT_FALSE(move.IsFaulted());
    EXPECT_EQ(body->Position(), held);
}

// The move needs about 4 s and the turn 2 s, so both are running when the object goes. Their tasks
// must still complete, or a caller waiting on them would hang, and a fault would mean the cleanup
// itself had failed.
TEST_F(AntagonistBodyTest, DestroyingTheAntagonistEndsItsMovesWithoutTouchingIt) {
    body->ActiveAgentUpdating(false);
    engine::Task<> move = body->ChangePositionBySpeed({0, 0, 4}, 1, {});
    engine::Task<> turn = body->ChangeRotationTo(engine::Rotation::Euler(0, 90, 0), 2, {});
    world.Step();
    engine::Destroy(*antagonist);
    world.Step();
    EXPECT_TRUE(move.IsCompleted());
    EXPECT_TRUE(turn.IsCompleted());
    EXPECT_FALSE(move.IsFaulted());
    EXPECT_FALSE(turn.IsFaulted());
}

// ---- Doors.

TEST_F(AntagonistBodyTest, DoorsSeeTheSwitchedOnAntagonistAsAnAutoOpeningAgentAboveThePlayer) {
    engine::GameObject& zone = world.Scene().CreateGameObject("DoorZone");
    // The zone spans x from 4 to 6, so the antagonist is outside it at the origin and inside it at
    // x = 5.
    zone.transform().SetPosition({5, 1, 0});
    zone.SetActive(false);
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.SetSize({2, 2, 2});
    box.SetIsTrigger(true);
    auto& trigger = zone.AddComponent<MainGame::Interaction::DoorsAgentTrigger>();
    zone.SetActive(true);
    std::vector<MainGame::Interaction::IDoorsOpening*> entered;
    trigger.OnCharacterEnter.Subscribe(
        [&](MainGame::Interaction::IDoorsOpening& agent) { entered.push_back(&agent); });

    body->SetActive(false);
    body->SetPosition({5, 0, 0});
    world.Step(3);
    EXPECT_TRUE(entered.empty());

    // Moved back out first, so that the zone sees a new entry once the antagonist is switched on.
    body->SetPosition({0, 0, 0});
    world.Step(3);
    body->SetActive(true);
    body->SetPosition({5, 0, 0});
    world.Step(3);
    ASSERT_EQ(entered.size(), 1u);
    // The cast gives the address of the body's door interface, which is the pointer type the
    // trigger hands out.
    EXPECT_EQ(entered[0], static_cast<MainGame::Interaction::IDoorsOpening*>(body));
    EXPECT_EQ(entered[0]->Priority(), 3);
    EXPECT_TRUE(entered[0]->AutoOpen());
    EXPECT_EQ(entered[0]->Position(), body->Position());
}

// ---- Bindings.

TEST_F(AntagonistBodyTest, TheBindingsHandOutTheTemplatesPartsAndNameAMissingOne) {
    const auto& bindings = *antagonist->GetComponent<AntagonistBindings>();
    EXPECT_EQ(&bindings.Body(), body);
    EXPECT_EQ(&bindings.CameraPoint(), &Part("CameraPoint").transform());
    EXPECT_EQ(&bindings.StepSource(), Part("Steps").GetComponent<engine::AudioSource>());
    // Caught by hand because the message is checked too: it has to name the unset field, so that a
    // faulty template can be traced from the error.
    try {
        (void)bindings.Animator();
        // Reached only if the call above returned instead of throwing.
        ADD_FAILURE() << "no animator in the template";
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_THAT(error.what(), HasSubstr("_animator"));
    }
}

}  // namespace
}  // namespace body_test
