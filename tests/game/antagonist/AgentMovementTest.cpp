/*
 * Sends an AgentMovement through a small level with a baked navigation mesh and checks paths,
 * arrival, links, chases, teleports and placement. MovementWorld builds the boxes, a door obstacle
 * and a one-way link, bakes the mesh, then adds the agent and counts the events that the movement
 * raises. A test gives an order, steps the world and reads the position, the agent's state and the
 * counters. The level has to be complete before the bake, and the agent joins after it. Two small
 * stubs stand for a link component and a chase target.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/links/INavigationLink.h"
#include "game/antagonist/navigation/AgentMovement.h"
#include "game/antagonist/teleport/CheckNavmesh.h"
#include "support/World.h"

namespace {

using engine::Vector3;
using MainGame::AntagonistBrain::CheckNavmesh;
using MainGame::AntagonistBrain::Links::INavigationLink;
using MainGame::AntagonistBrain::Links::LinkType;
using MainGame::AntagonistBrain::Movement::AgentMovement;
using MainGame::AntagonistBrain::Movement::ITransform;

// A link component that only says it is there.
class MovementTestLink final : public engine::Behaviour, public INavigationLink {
public:
    // Null end points are enough, because the tests look at the start and end of linking while the
    // agent does the crossing by itself.
    [[nodiscard]] engine::Transform* StartPoint() const override { return nullptr; }
    [[nodiscard]] engine::Transform* EndPoint() const override { return nullptr; }
    [[nodiscard]] LinkType Type() const override { return LinkType::Default; }
    void Break() override {}
    void Stop() override {}
    void Resume() override {}
};

class MovementTestTarget final : public ITransform {
public:
    explicit MovementTestTarget(Vector3 position) : position(position) {}
    [[nodiscard]] Vector3 Position() const override { return position; }
    [[nodiscard]] engine::Quaternion Rotation() const override { return {1, 0, 0, 0}; }
    Vector3 position;
};

// Two rooms side by side (x < 0 and x > 0) joined by a doorway at z in -1..1 that a door obstacle can
// close; a platform 1.5 high in the far room that only an off-mesh link reaches.
class MovementWorld {
public:
    // The heights match the tops of the boxes built below: 0 for the floor and 1.5 for the
    // platform.
    static constexpr Vector3 kStart{-5, 0, 0};
    static constexpr Vector3 kFarRoom{5, 0, 0};
    static constexpr Vector3 kPlatform{7.5f, 1.5f, -3};

    explicit MovementWorld(bool linkComponent = false) {
        // Boxes are placed by their centre. The floor at -0.5 and 1 high has its top at 0; the
        // platform at 0.75 and 1.5 high has its top at 1.5. The walls, 4 deep at z -3 and 3, cover
        // -5..-1 and 1..5 and so leave the doorway open between -1 and 1.
        Box("Floor", {0, -0.5f, 0}, {20, 1, 10});
        Box("WallNear", {0, 1.5f, -3}, {0.4f, 3, 4});
        Box("WallFar", {0, 1.5f, 3}, {0.4f, 3, 4});
        Box("Platform", {7.5f, 0.75f, -3}, {3, 1.5f, 3});

        engine::GameObject& door = world.Scene().CreateGameObject("Door");
        door.transform().SetPosition({0, 1, 0});
        // Kept inactive while the obstacle is set up, so that its size and its disabled state are
        // in place before it goes live. The door therefore starts open.
        door.SetActive(false);
        obstacle = &door.AddComponent<engine::NavMeshObstacle>();
        // 2.4 deep against a doorway of 2, so a closed door reaches 0.2 into the wall on either
        // side and leaves no gap.
        obstacle->SetSize({0.6f, 2, 2.4f});
        obstacle->SetCarving(true);
        obstacle->SetEnabled(false);
        door.SetActive(true);

        engine::GameObject& link = world.Scene().CreateGameObject("Ladder");
        engine::GameObject& bottom = world.Scene().CreateGameObject("Bottom", &link.transform());
        bottom.transform().SetPosition({4.5f, 0, -3});
        engine::GameObject& top = world.Scene().CreateGameObject("Top", &link.transform());
        // Half a unit inside the platform's near edge at x 6, so the link ends on top of the
        // platform and not at its rim.
        top.transform().SetPosition({6.5f, 1.5f, -3});
        link.SetActive(false);
        auto& offMeshLink = link.AddComponent<engine::OffMeshLink>();
        offMeshLink.SetStartTransform(&bottom.transform());
        offMeshLink.SetEndTransform(&top.transform());
        offMeshLink.SetBiDirectional(false);
        // With this component the movement reports the link through OnLinkingStart and
        // OnLinkingEnd; without it the agent crosses and no event comes.
        if (linkComponent) link.AddComponent<MovementTestLink>();
        link.SetActive(true);

        // Comes after the boxes and before the agent, which needs a mesh to stand on when it is
        // activated. The door takes no part yet, being disabled; it carves the mesh later, when a
        // test enables it.
        engine::NavMesh::Bake(world.Scene());

        engine::GameObject& antagonist = world.Scene().CreateGameObject("Antagonist");
        antagonist.transform().SetPosition(kStart);
        antagonist.SetActive(false);
        agent = &antagonist.AddComponent<engine::NavAgent>();
        agent->SetSpeed(3);
        agent->SetAcceleration(8);
        agent->SetStoppingDistance(0.1f);
        movement = &antagonist.AddComponent<AgentMovement>();
        antagonist.SetActive(true);

        // The handlers hold this, so a MovementWorld has to stay where it was built and must not
        // be copied or moved.
        movement->OnPathComplete.Subscribe([this] { ++completed; });
        movement->OnLinkingStart.Subscribe(
            [this](INavigationLink& started) { linksStarted.push_back(&started); });
        movement->OnLinkingEnd.Subscribe([this] { ++linksEnded; });
    }

    void Box(const std::string& name, const Vector3& position, const Vector3& size) {
        engine::GameObject& object = world.Scene().CreateGameObject(name);
        object.transform().SetPosition(position);
        object.SetActive(false);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        object.SetActive(true);
    }
    [[nodiscard]] Vector3 Position() const { return movement->Position(); }
    // Steps until the path completes, at most `seconds`.
    void WalkFor(double seconds) {
        // Counts 60 frames to the second. The completed counter isn't reset, so once a path has
        // completed, another call on the same world takes no step.
        for (int frame = 0; frame < seconds * 60 && completed == 0; ++frame) world.Step();
    }

    hush_test::World world;
    engine::NavMeshObstacle* obstacle = nullptr;
    engine::NavAgent* agent = nullptr;
    AgentMovement* movement = nullptr;
    int completed = 0;
    int linksEnded = 0;
    std::vector<INavigationLink*> linksStarted;
};

TEST(AgentMovementTest, WalksThroughTheDoorwayAndCompletesOnce) {
    MovementWorld w;
    w.movement->MoveTo(MovementWorld::kFarRoom);
    EXPECT_THAT(w.world.Log(),
                testing::Contains(testing::StartsWith("MoveTo, path True, remainingDistance ")));
    EXPECT_THAT(w.world.Log(),
                testing::Contains(testing::EndsWith(", SetDestination True, Position (5.00, 0.00, 0.00)")));

    w.WalkFor(10);
    ASSERT_EQ(w.completed, 1);
    EXPECT_LT(engine::Vector::Distance(w.Position(), MovementWorld::kFarRoom), 0.2f);
    EXPECT_TRUE(w.agent->isStopped());
    EXPECT_FALSE(w.agent->hasPath());

    w.world.Step(30);  // a stopped agent is not checked again
    EXPECT_EQ(w.completed, 1);
}

TEST(AgentMovementTest, TheClosedDoorMakesTheFarRoomUnreachableUntilItOpens) {
    MovementWorld w;
    const MovementTestTarget farRoom(MovementWorld::kFarRoom);
    float distance = -1;
    ASSERT_TRUE(w.movement->CanMoveTo(farRoom, distance));
    EXPECT_GT(distance, 9.9f);  // along the corners, at least the straight line

    // Closing the door counts for the path queries that follow at once, without a step.
    w.obstacle->SetEnabled(true);
    engine::NavMeshPath path;
    // The agent still returns true for a path that ends short of the goal. CanMoveTo therefore has
    // to go by the status, and a partial path counts as unreachable.
    EXPECT_TRUE(w.agent->CalculatePath(MovementWorld::kFarRoom, path));
    EXPECT_EQ(path.status(), engine::NavMeshPathStatus::Partial);
    EXPECT_FALSE(w.movement->CanMoveTo(farRoom));
    EXPECT_FALSE(w.movement->CanMoveTo(farRoom, distance));
    // The distance held about 10 from the first query; a failed one has to overwrite it and not
    // leave the old value for the caller.
    EXPECT_EQ(distance, 0);

    w.obstacle->SetEnabled(false);
    EXPECT_TRUE(w.movement->CanMoveTo(MovementWorld::kFarRoom));
}

TEST(AgentMovementTest, ALinkWithoutALinkComponentIsCrossedByTheAgentItself) {
    MovementWorld w;
    w.movement->MoveTo(MovementWorld::kPlatform);
    w.WalkFor(15);
    EXPECT_EQ(w.completed, 1);
    EXPECT_LT(engine::Vector::Distance(w.Position(), MovementWorld::kPlatform), 0.3f);
    EXPECT_TRUE(w.linksStarted.empty());
    EXPECT_EQ(w.linksEnded, 0);
    EXPECT_FALSE(w.movement->Linking());
}

TEST(AgentMovementTest, ALinkComponentStartsLinkingAndEndsItOffTheLink) {
    // ChaseTo refers to the target instead of owning it, so the target is declared before the
    // world and is destroyed after it.
    MovementTestTarget platform(MovementWorld::kPlatform);
    MovementWorld w(true);
    w.movement->ChaseTo(platform);
    w.WalkFor(15);
    ASSERT_EQ(w.linksStarted.size(), 1u);
    EXPECT_NE(dynamic_cast<MovementTestLink*>(w.linksStarted[0]), nullptr);
    EXPECT_TRUE(w.world.log.Contains("Linking: Ladder"));
    // The auto-traversing agent crosses by itself here (nothing takes the link over), and the chase ended
    // when the link was found.
    EXPECT_TRUE(w.world.log.Contains("Stop linking"));
    EXPECT_EQ(w.linksEnded, 1);
    EXPECT_FALSE(w.movement->Linking());
}

TEST(AgentMovementTest, TwoRunsGiveTheSamePoses) {
    const auto run = [] {
        MovementWorld w;
        w.movement->MoveTo(MovementWorld::kPlatform);
        std::vector<Vector3> poses;
        for (int frame = 0; frame < 300; ++frame) {
            w.world.Step();
            poses.push_back(w.Position());
        }
        return poses;
    };
    // The comparison is exact, with no tolerance. Each run builds its own world, and the five
    // seconds of walking must not depend on anything that differs between the two.
    EXPECT_EQ(run(), run());
}

TEST(AgentMovementTest, ArrivalRules) {
    MovementWorld w;
    // Within 0.01 of the antagonist: complete during the call.
    w.movement->MoveTo(w.Position() + Vector3(0.005f, 0, 0));
    EXPECT_EQ(w.completed, 1);

    // No path, at rest, but able to accelerate: never complete.
    MovementWorld idle;
    idle.world.Step(10);
    EXPECT_EQ(idle.completed, 0);

    // No path, at rest, no acceleration: complete (and stopped).
    MovementWorld rigid;
    // Without acceleration an agent at rest can't start moving, which is what sets this case apart
    // from the one before.
    rigid.agent->SetAcceleration(0);
    rigid.world.Step();
    EXPECT_EQ(rigid.completed, 1);
    EXPECT_TRUE(rigid.agent->isStopped());
}

TEST(AgentMovementTest, ChaseFollowsTheTargetUntilMoveToTakesOver) {
    MovementTestTarget farRoom(MovementWorld::kFarRoom);
    MovementWorld w;
    w.movement->ChaseTo(farRoom);
    EXPECT_TRUE(w.agent->hasPath());  // the first aim happens inside the call
    EXPECT_LT(engine::Vector::Distance(w.agent->destination(), MovementWorld::kFarRoom), 0.01f);

    // Lies in the near room, away from the chase target, so a chase that was still aiming would
    // pull the destination back across the doorway.
    const Vector3 elsewhere(-5, 0, 3);
    w.movement->MoveTo(elsewhere);
    w.world.Step(30);  // the loop's next passes leave the new destination alone
    EXPECT_LT(engine::Vector::Distance(w.agent->destination(), elsewhere), 0.01f);
}

TEST(AgentMovementTest, TeleportNeedsAMovingAgentOnTheMesh) {
    MovementWorld w;
    const engine::Quaternion turn = engine::Rotation::Euler(0, 90, 0);
    const Vector3 start = w.Position();
    EXPECT_FALSE(w.movement->TeleportTo({-4, 0, 0}, turn));  // no path
    EXPECT_EQ(w.Position(), start);

    w.movement->MoveTo(MovementWorld::kFarRoom);
    // Lets the agent pick up speed, as the checks below compare its speed before and after the
    // teleport.
    w.world.Step(20);
    const float speed = w.movement->Velocity();
    ASSERT_GT(speed, 0);
    ASSERT_TRUE(w.movement->TeleportTo({-2, 0, 0}, turn));
    EXPECT_EQ(w.Position(), Vector3(-2, 0, 0));
    EXPECT_TRUE(w.agent->hasPath());
    EXPECT_NEAR(glm::length(w.agent->velocity()), speed, 1e-4f);
    // The turn of 90 degrees about y takes forward from +z to +x. The teleport keeps the size of
    // the velocity and points it along the new forward.
    EXPECT_NEAR(w.agent->velocity().x, speed, 1e-4f);  // along the new forward (+x)

    // A stopped agent and a disabled one are both refused, as the agent without a path was at the
    // start.
    w.movement->Stop();
    EXPECT_FALSE(w.movement->TeleportTo({-4, 0, 0}, turn));
    w.movement->ActiveAgentUpdating(false);
    EXPECT_FALSE(w.movement->TeleportTo({-4, 0, 0}, turn));
}

TEST(AgentMovementTest, Placement) {
    MovementWorld w;
    // A moving agent keeps its destination; OnLinkingEnd comes with every placement found.
    w.movement->MoveTo(MovementWorld::kFarRoom);
    // The point lies 0.3 above the floor; the placement looks for the mesh nearby and puts the
    // agent on it, not at the height asked for.
    w.movement->SetPosition({-6, 0.3f, 2});
    EXPECT_EQ(w.linksEnded, 1);
    EXPECT_LT(engine::Vector::Distance(w.Position(), {-6, 0, 2}), 0.1f);  // on the mesh, a voxel up
    EXPECT_TRUE(w.agent->hasPath());
    EXPECT_LT(engine::Vector::Distance(w.agent->pathEndPosition(), MovementWorld::kFarRoom), 0.1f);

    // Neither does one that has no path (it would walk back to where it stood).
    MovementWorld idle;
    idle.movement->SetPosition({-6, 0, -2});
    EXPECT_FALSE(idle.agent->hasPath());

    // A stopped one gets no destination.
    w.movement->Stop();
    w.movement->SetPosition({-6, 0, -2});
    EXPECT_EQ(w.linksEnded, 2);
    EXPECT_FALSE(w.agent->hasPath());

    // Nothing within reach: a warning, no move, no event.
    const Vector3 before = w.Position();
    // Five units up is too far from both the floor and the platform for the search to find any
    // mesh.
    w.movement->SetPosition({-6, 5, -2});
    EXPECT_TRUE(w.world.log.Contains("Cant move agent"));
    EXPECT_EQ(w.Position(), before);
    EXPECT_EQ(w.linksEnded, 2);

    // A disabled agent's object is placed as asked.
    w.movement->ActiveAgentUpdating(false);
    w.movement->SetPosition({-6, 5, -2});
    // The same point that was refused above is now taken exactly, since a disabled agent isn't
    // tied to the mesh.
    EXPECT_EQ(w.Position(), Vector3(-6, 5, -2));
    EXPECT_FALSE(w.movement->CanMoveTo(MovementWorld::kFarRoom));
    EXPECT_EQ(w.movement->Velocity(), 3);  // the speed setting while disabled
}

TEST(AgentMovementTest, CheckPositionFindsOnlyTheWalkableMeshNearby) {
    MovementWorld w;
    Vector3 closest;
    EXPECT_TRUE(CheckNavmesh::CheckPosition({-5, 0.3f, 0}, 0.5f, closest));
    EXPECT_LT(engine::Vector::Distance(closest, {-5, 0, 0}), 0.1f);
    // The nearest floor is 2 below, far outside the reach of 0.5.
    EXPECT_FALSE(CheckNavmesh::CheckPosition({-5, 2, 0}, 0.5f));
    // The wall is 0.4 thick, so its centre is at least 0.2 from the floor on either side, more
    // than the reach of 0.1.
    EXPECT_FALSE(CheckNavmesh::CheckPosition({0, 0, 3}, 0.1f));  // inside a wall
}

}  // namespace
