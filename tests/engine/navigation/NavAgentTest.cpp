/*
 * Drives a path-following agent through a baked two-room scene frame by frame and checks its pose,
 * velocity and path state after chosen steps. A fixture owns the application, the scene manager
 * and the loaded rooms. A test adds an agent, gives it a destination and steps until a condition
 * holds or a frame limit runs out. Agent calls are checked straight after they return, while
 * movement, obstacle carving and mesh changes are checked after at least one step. The last test
 * builds two separate applications and compares their recorded poses exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace {

using engine::NavAgent;
using engine::NavMeshPathStatus;
using engine::Vector3;

// One frame at 60 Hz. Tests multiply rates by it to get the change expected from a single step.
constexpr double kAgentDt = 1.0 / 60.0;

// Two rooms split by a wall at x = 0 with a doorway at |z| < 1; in the west room a platform 1.5 high, reached
// only over a one-way link (area "Jump") from the floor at Ledge to PlatformTop.
const Vector3 kAgentEast{6, 0, 3};
// The straight line from kAgentEast crosses x = 0 at z of about 3.33, well outside the doorway, so
// a correct path has to be longer than the flat distance.
const Vector3 kAgentWest{-3, 0, 3.5f};  // behind the wall: the way goes through the doorway
const Vector3 kAgentOnPlatform{-7.5f, 1.5f, 4};

// Height is left out, so a small gap between the mesh surface and the floor does not count as a
// miss. Tests that care about height check y separately.
float AgentFlatDistance(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The rooms in the current Application, baked as they load; returns the link.
engine::OffMeshLink& AgentBuildRooms(engine::Scene& scene) {
    // Registration comes before the load so that the scene can hold physics and navigation
    // components. Both lookups at the end are dereferenced unchecked: the content must keep an
    // object named "Jump" that carries an OffMeshLink.
    engine::Physics::RegisterContent();
    engine::Navigation::RegisterContent();
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/navigation/content");
    engine::Content::LoadSceneInto("agent_rooms", scene);
    return *scene.Find("Jump")->GetComponent<engine::OffMeshLink>();
}

// The position is set before the component is added, so the agent starts life at its spot and can
// be on the mesh without a frame being stepped.
NavAgent& AgentAt(engine::Scene& scene, const Vector3& at) {
    auto& object = scene.CreateGameObject("Walker");
    object.transform().SetPosition(at);
    return object.AddComponent<NavAgent>();
}

// Notes, in Update, the first frame it finds the agent on a link and where the agent was then.
class AgentLinkWatcher final : public engine::Behaviour {
public:
    // Must be set before the first frame is stepped, since Update dereferences it.
    NavAgent* agent = nullptr;
    int frame = 0;
    // Stays -1 until a link is seen. Frames count from 1, so any value of 0 or more means a
    // sighting.
    int seenAt = -1;
    Vector3 seenPosition{0, 0, 0};

protected:
    void Update() override {
        ++frame;
        // The test on seenAt keeps the first sighting: later frames on the link do not overwrite
        // the frame or the position.
        if (seenAt < 0 && agent->isOnOffMeshLink()) {
            seenAt = frame;
            seenPosition = agent->transform().position();
        }
    }
};

// Each test gets its own application and rooms. The agent is not part of the fixture, so that a
// test can choose its start or set up other objects first.
class AgentTest : public ::testing::Test {
protected:
    AgentTest() : link(AgentBuildRooms(scenes.ActiveScene())) {}

    engine::Scene& scene() { return scenes.ActiveScene(); }
    NavAgent& Agent(const Vector3& at = kAgentEast) { return AgentAt(scene(), at); }
    // Steps frames until `done` holds (checked after each); the number stepped, or -1 at the limit.
    int StepUntil(const std::function<bool()>& done, int limit = 3000) {
        // The condition is called exactly once per step, so a callback can also record a sample
        // per frame. The count starts at 1, which lets callers tell success from the limit with a
        // plain "greater than 0". The default 3000 steps are 50 simulated seconds.
        for (int i = 1; i <= limit; ++i) {
            app.Step(kAgentDt);
            if (done()) return i;
        }
        return -1;
    }
    // hasPath is needed because the remaining distance is also 0 once a path has been reset. The
    // comparisons are exact: the agent has to land on the end and stop, not merely come close.
    static bool AtRest(const NavAgent& agent) {
        return agent.hasPath() && agent.remainingDistance() == 0 && agent.velocity() == Vector3(0, 0, 0);
    }

    // Members are initialised in this order, whatever the constructor's place in the class: the
    // scene manager needs the application, and the link is found in the manager's active scene.
    // Reordering them would use objects before they exist.
    engine::Application app;
    engine::SceneManager scenes{app};
    engine::OffMeshLink& link;
};

TEST_F(AgentTest, WalksThroughTheDoorwayAndRestsAtTheEndKeepingThePath) {
    NavAgent& agent = Agent();
    ASSERT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.SetDestination(kAgentWest));
    // No frame has been stepped yet, so the path is already worked out when SetDestination
    // returns.
    EXPECT_FALSE(agent.pathPending());
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Complete);
    EXPECT_NEAR(agent.remainingDistance(), agent.path().Length(), 1e-4f);
    EXPECT_GT(agent.remainingDistance(), AgentFlatDistance(kAgentEast, kAgentWest));

    bool throughWall = false;
    const int frames = StepUntil([&] {
        const Vector3 p = agent.transform().position();
        // Near the plane of the wall the agent may only be inside the doorway. The flag is kept
        // across frames because one bad frame is enough to fail.
        if (std::abs(p.x) < 0.5f && std::abs(p.z) > 1) throughWall = true;
        return AtRest(agent);
    });
    ASSERT_GT(frames, 0);
    EXPECT_FALSE(throughWall);
    EXPECT_LT(AgentFlatDistance(agent.transform().position(), kAgentWest), 0.05f);
    // With position updates on, the simulated position and the object's position are the same
    // point, compared exactly.
    EXPECT_EQ(agent.nextPosition(), agent.transform().position());

    // The path stays after arrival, until reset.
    app.StepFrames(10);
    EXPECT_TRUE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), 0);
    EXPECT_EQ(agent.steeringTarget(), agent.pathEndPosition());
    agent.ResetPath();
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), 0);
    EXPECT_TRUE(agent.path().corners().empty());
}

// A caller's "remaining <= stopping" must come true, whatever the stopping distance, and the agent must come
// to rest at the very end rather than freeze short of it.
TEST_F(AgentTest, BrakesToRestAtTheEnd) {
    struct Case {
        bool autoBraking;
        float stoppingDistance;
    };
    // The middle case shows that a stopping distance of 1.5 does not end the walk early: the agent
    // still has to finish within 1e-3 of the destination.
    for (const Case c : {Case{true, 0}, Case{true, 1.5f}, Case{false, 0}}) {
        SCOPED_TRACE(testing::Message()
                     << "autoBraking " << c.autoBraking << " stopping " << c.stoppingDistance);
        NavAgent& agent = Agent({6, 0, 3});
        agent.SetAutoBraking(c.autoBraking);
        agent.SetStoppingDistance(c.stoppingDistance);
        ASSERT_TRUE(agent.SetDestination({6, 0, -3}));
        std::vector<float> speeds;
        bool withinStopping = false;
        const int frames = StepUntil([&] {
            speeds.push_back(glm::length(agent.velocity()));
            // Collected over all frames, since a caller polling this condition needs to see it at
            // least once. With a stopping distance of 0 it takes a remaining distance of exactly
            // 0.
            withinStopping |= agent.remainingDistance() <= agent.stoppingDistance();
            return AtRest(agent);
        });
        ASSERT_GT(frames, 0);
        EXPECT_TRUE(withinStopping);
        EXPECT_LT(AgentFlatDistance(agent.transform().position(), {6, 0, -3}), 1e-3f);
        ASSERT_GE(speeds.size(), 3u);
        // The leg is 6 units long, enough to reach full speed even when the agent brakes at the
        // end.
        EXPECT_NEAR(*std::max_element(speeds.begin(), speeds.end()), agent.speed(), 1e-4f);
        // The last sample is 0, because that is what ended the loop, so the last moving speed is
        // one before it. With 100 samples that is index 98.
        const float last = speeds[speeds.size() - 2];  // the step before it came to rest
        // With braking the speed must have nearly run out before the final step and must not rise
        // anywhere in the second half of the walk. Without it the agent arrives at full speed and
        // stops within one frame.
        if (c.autoBraking) {
            EXPECT_LT(last, 0.5f);
            for (size_t i = speeds.size() / 2; i + 1 < speeds.size(); ++i)
                EXPECT_LE(speeds[i + 1], speeds[i]);
        } else {
            EXPECT_NEAR(last, agent.speed(), 1e-4f);
        }
        // Each case adds another agent to the same scene. The finished one, standing at the shared
        // destination, is switched off so that the next case runs alone.
        agent.gameObject().SetActive(false);
    }
}

TEST_F(AgentTest, AccelerationIsReportedAsSetAndZeroKeepsItStill) {
    NavAgent& agent = Agent();
    agent.SetAcceleration(8.25f);
    EXPECT_EQ(agent.acceleration(), 8.25f);
    // Zero is a real setting and not a request for a default. The speed can never grow from rest,
    // so 30 frames with a valid path leave the position exactly unchanged.
    agent.SetAcceleration(0);
    EXPECT_EQ(agent.acceleration(), 0.0f);
    const Vector3 start = agent.transform().position();
    ASSERT_TRUE(agent.SetDestination(kAgentWest));
    app.StepFrames(30);
    EXPECT_EQ(agent.transform().position(), start);
    EXPECT_EQ(agent.velocity(), Vector3(0, 0, 0));
}

TEST_F(AgentTest, AcceleratesAtTheSetRate) {
    NavAgent& agent = Agent();
    ASSERT_TRUE(agent.SetDestination(kAgentWest));
    app.Step(kAgentDt);
    // From rest the speed grows by acceleration times the step: once that amount after one frame,
    // twice after two. Both samples lie below the top speed, which would otherwise cap them.
    EXPECT_NEAR(glm::length(agent.velocity()), agent.acceleration() * kAgentDt, 1e-4f);
    app.Step(kAgentDt);
    EXPECT_NEAR(glm::length(agent.velocity()), 2 * agent.acceleration() * kAgentDt, 1e-4f);
}

TEST_F(AgentTest, UnreachableEndGivesThePartialPathAndNoMeshGivesNone) {
    NavAgent& agent = Agent();
    agent.SetAreaMask(1 << 0);  // "Walkable" only: the link is "Jump"
    // A partial path still counts as success. The destination stays the point asked for, while
    // pathEndPosition is where the path really ends: on the floor, below the platform's 1.5.
    ASSERT_TRUE(agent.SetDestination(kAgentOnPlatform));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Partial);
    EXPECT_EQ(agent.destination(), kAgentOnPlatform);
    EXPECT_GT(glm::distance(agent.pathEndPosition(), kAgentOnPlatform), 1.0f);
    EXPECT_LT(agent.pathEndPosition().y, 0.3f);
    engine::NavMeshPath path;
    ASSERT_TRUE(agent.CalculatePath(kAgentOnPlatform, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::Partial);

    // The agent walks a partial path to its end and rests there like on a complete one.
    ASSERT_GT(StepUntil([&] { return AtRest(agent); }), 0);
    EXPECT_LT(AgentFlatDistance(agent.transform().position(), agent.pathEndPosition()), 1e-3f);

    // With the link's area allowed again the same query reaches the platform, which shows that the
    // mask alone had cut it off.
    agent.SetAreaMask(engine::NavMesh::AllAreas);
    ASSERT_TRUE(agent.CalculatePath(kAgentOnPlatform, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::Complete);

    // This point is far off the mesh. The call fails and also drops the path held until now,
    // rather than leaving the agent on its old way.
    EXPECT_FALSE(agent.SetDestination({0, 0, 50}));
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Invalid);
    EXPECT_FALSE(agent.CalculatePath({0, 0, 50}, path));
}

TEST_F(AgentTest, DisablingDropsThePathAndEnablingSnapsToTheMesh) {
    NavAgent& agent = Agent();
    ASSERT_TRUE(agent.SetDestination(kAgentWest));
    app.StepFrames(20);
    agent.SetEnabled(false);
    // Disabling acts at once, without a step. Until it is enabled again the agent refuses
    // destinations, warps and path queries alike.
    EXPECT_FALSE(agent.hasPath());
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination(kAgentWest));
    EXPECT_FALSE(agent.Warp(kAgentWest));
    engine::NavMeshPath path;
    EXPECT_FALSE(agent.CalculatePath(kAgentWest, path));

    agent.transform().SetPosition({5, 0.8f, 1});
    app.StepFrames(5);
    EXPECT_EQ(agent.transform().position(), Vector3(5, 0.8f, 1));  // a disabled agent is not stepped
    // Enabling pulls the agent down from 0.8 to the mesh but keeps x and z. The dropped path does
    // not come back.
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());
    const Vector3 snapped = agent.transform().position();
    EXPECT_LT(AgentFlatDistance(snapped, {5, 0, 1}), 1e-3f);
    EXPECT_LT(std::abs(snapped.y), 0.15f);

    // Off the mesh altogether: enabled, but not on it.
    agent.SetEnabled(false);
    agent.transform().SetPosition({0, 0, 50});
    // Nothing is near enough to snap to, so the object stays exactly where it was put.
    agent.SetEnabled(true);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination(kAgentWest));
    EXPECT_EQ(agent.transform().position(), Vector3(0, 0, 50));
}

TEST_F(AgentTest, WithoutUpdatePositionTheAgentFollowsItsObject) {
    NavAgent& agent = Agent({6, 0, 3});
    agent.SetUpdatePosition(false);
    const Vector3 start = agent.transform().position();
    ASSERT_TRUE(agent.SetDestination({6, 0, -3}));
    app.StepFrames(20);
    // The simulation runs on and reports a velocity, but does not write the object's position.
    EXPECT_EQ(agent.transform().position(), start);
    EXPECT_GT(glm::length(agent.velocity()), 0.5f);
    EXPECT_LT(agent.velocity().z, 0);  // where it would go

    // The object's position wins over the simulated one at the next step. From z = 0 to the end at
    // -3 leaves 3 units, where the 20 earlier frames no longer count.
    agent.transform().SetPosition({6, 0, 0});
    app.Step(kAgentDt);
    EXPECT_LT(AgentFlatDistance(agent.nextPosition(), {6, 0, 0}), 1e-3f);
    EXPECT_NEAR(agent.remainingDistance(), 3, 0.1f);
    EXPECT_EQ(agent.transform().position(), Vector3(6, 0, 0));
}

// TeleportTo moves the object along the path itself: the agent goes on from there.
TEST_F(AgentTest, AnObjectMovedByHandTakesTheAgentAlong) {
    NavAgent& agent = Agent({6, 0, 3});
    ASSERT_TRUE(agent.SetDestination({6, 0, -3}));
    app.StepFrames(10);
    // This point lies on the straight path with 2 units to go, so after one more step less than 2
    // must remain.
    agent.transform().SetPosition({6, 0, -1});
    app.Step(kAgentDt);
    EXPECT_TRUE(agent.hasPath());
    EXPECT_LT(agent.remainingDistance(), 2.0f);
    ASSERT_GT(StepUntil([&] { return AtRest(agent); }), 0);
    EXPECT_LT(AgentFlatDistance(agent.transform().position(), {6, 0, -3}), 1e-3f);

    // Through the wall: it stands where it was put and finds the way from there.
    ASSERT_TRUE(agent.SetDestination({6, 0, 3}));
    agent.transform().SetPosition({-3, 0, -3});
    app.Step(kAgentDt);
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Complete);
    // The old path was 6 units long in all. More than 9 can only come from a new path, planned
    // from the west room; the straight distance alone is about 10.8.
    EXPECT_GT(agent.remainingDistance(), 9.0f);
    ASSERT_GT(StepUntil([&] { return AtRest(agent); }), 0);
    EXPECT_LT(AgentFlatDistance(agent.transform().position(), {6, 0, 3}), 1e-3f);
}

TEST_F(AgentTest, FindsTheMeshWhenItComesAndLeavesItWhenItGoes) {
    NavAgent& agent = Agent();
    ASSERT_TRUE(agent.SetDestination(kAgentWest));
    app.StepFrames(5);
    engine::NavMesh::Clear();
    // The agent notices the missing mesh during a step, hence the frame between clearing and
    // checking. It then stands still where it was.
    app.Step(kAgentDt);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());
    const Vector3 left = agent.transform().position();
    app.StepFrames(5);
    EXPECT_EQ(agent.transform().position(), left);

    engine::NavMesh::Bake(scene());
    // One step is enough to attach to the new mesh, with no need to disable and enable the agent.
    // The destination is then given afresh.
    app.Step(kAgentDt);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_TRUE(agent.SetDestination(kAgentWest));
}

TEST_F(AgentTest, WaitsAtTheLinkStartUntilCompleted) {
    NavAgent& agent = Agent();
    agent.SetAutoTraverseOffMeshLink(false);
    auto& watcher = scene().CreateGameObject("Watcher").AddComponent<AgentLinkWatcher>();
    // Set before any frame runs, because the watcher reads it in its first Update.
    watcher.agent = &agent;
    ASSERT_TRUE(agent.SetDestination(kAgentOnPlatform));
    ASSERT_EQ(agent.pathStatus(), NavMeshPathStatus::Complete);

    ASSERT_GT(StepUntil([&] { return agent.isOnOffMeshLink(); }), 0);
    // Held by value: the end position is still needed after CompleteOffMeshLink, when the agent's
    // own data is no longer valid.
    const engine::OffMeshLinkData data = agent.currentOffMeshLinkData();
    ASSERT_TRUE(data.valid);
    EXPECT_TRUE(data.activated);
    EXPECT_EQ(data.offMeshLink.Get(), &link);
    EXPECT_EQ(data.owner(), &link.gameObject());
    EXPECT_LT(glm::distance(data.startPos, Vector3(-4.5f, 0, 3.5f)), 0.2f);
    EXPECT_LT(glm::distance(data.endPos, Vector3(-7, 1.5f, 3.5f)), 0.2f);
    const Vector3 at = agent.transform().position();
    EXPECT_LT(glm::distance(at, data.startPos), 1e-4f);
    EXPECT_EQ(agent.velocity(), Vector3(0, 0, 0));
    EXPECT_TRUE(agent.hasPath());

    // Half a second of waiting: without auto traverse nothing but a call from outside moves the
    // agent off the link start.
    app.StepFrames(30);
    EXPECT_TRUE(agent.isOnOffMeshLink());
    EXPECT_EQ(agent.transform().position(), at);
    // A component taking the link over in its Update finds the agent at the start.
    ASSERT_GE(watcher.seenAt, 0);
    EXPECT_EQ(watcher.seenPosition, at);

    // Completing moves the agent to the far end immediately, without a step, and the rest of the
    // path carries on from there.
    agent.CompleteOffMeshLink();
    EXPECT_FALSE(agent.isOnOffMeshLink());
    EXPECT_FALSE(agent.currentOffMeshLinkData().valid);
    EXPECT_LT(glm::distance(agent.transform().position(), data.endPos), 1e-4f);
    ASSERT_GT(StepUntil([&] { return AtRest(agent); }), 0);
    EXPECT_LT(glm::distance(agent.transform().position(), kAgentOnPlatform), 0.15f);
}

TEST_F(AgentTest, AutoTraverseCrossesFromTheNextStep) {
    NavAgent& agent = Agent();
    ASSERT_TRUE(agent.SetDestination(kAgentOnPlatform));
    ASSERT_GT(StepUntil([&] { return agent.isOnOffMeshLink(); }), 0);
    const engine::OffMeshLinkData data = agent.currentOffMeshLinkData();
    // The frame that reaches the link ends exactly at its start. Crossing begins one step later,
    // which leaves other components a frame to see the agent there.
    EXPECT_LT(glm::distance(agent.transform().position(), data.startPos), 1e-4f);

    const float step = agent.speed() * static_cast<float>(kAgentDt);
    app.Step(kAgentDt);
    EXPECT_TRUE(agent.isOnOffMeshLink());
    EXPECT_NEAR(glm::distance(agent.transform().position(), data.startPos), step, 1e-4f);
    EXPECT_NEAR(glm::length(agent.velocity()), agent.speed(), 1e-4f);
    // A chase re-aims while the agent is in the air: the crossing goes on, the path from the link's end.
    ASSERT_TRUE(agent.SetDestination(kAgentOnPlatform));
    EXPECT_TRUE(agent.isOnOffMeshLink());
    // Corner 1 is the link's end, so the new path is joined to the crossing in progress instead of
    // starting over from the floor.
    EXPECT_EQ(agent.path().corners().at(1), data.endPos);

    const int crossing = StepUntil([&] { return !agent.isOnOffMeshLink(); });
    // The whole crossing takes the link's length divided by the step, rounded up, and one step was
    // already made above. At 3 units per second, for example, a step is 0.05 and a link about 2.92
    // long needs 59 steps, of which 58 are left.
    const int expected = static_cast<int>(std::ceil(glm::distance(data.startPos, data.endPos) / step)) - 1;
    EXPECT_NEAR(crossing, expected, 1);
    EXPECT_LT(glm::distance(agent.transform().position(), data.endPos), 1e-4f);
    ASSERT_GT(StepUntil([&] { return AtRest(agent); }), 0);
    EXPECT_LT(glm::distance(agent.transform().position(), kAgentOnPlatform), 0.15f);

    // Disabling on a link drops it.
    ASSERT_TRUE(agent.Warp(kAgentEast));
    agent.SetAutoTraverseOffMeshLink(false);
    ASSERT_TRUE(agent.SetDestination(kAgentOnPlatform));
    ASSERT_GT(StepUntil([&] { return agent.isOnOffMeshLink(); }), 0);
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.isOnOffMeshLink());
    EXPECT_FALSE(agent.currentOffMeshLinkData().valid);
}

TEST_F(AgentTest, WarpPlacesOnTheMeshOrMovesNothing) {
    NavAgent& agent = Agent();
    ASSERT_TRUE(agent.SetDestination(kAgentWest));
    app.StepFrames(10);
    // The target is 0.3 above the floor and is brought down to the mesh. Path and speed are
    // cleared, so the following frames do not carry the agent away.
    ASSERT_TRUE(agent.Warp({6, 0.3f, -2}));
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.velocity(), Vector3(0, 0, 0));
    const Vector3 warped = agent.transform().position();
    EXPECT_LT(AgentFlatDistance(warped, {6, 0, -2}), 1e-3f);
    EXPECT_LT(std::abs(warped.y), 0.15f);
    app.StepFrames(5);
    EXPECT_EQ(agent.transform().position(), warped);

    // A failed warp leaves the agent on the mesh at its last position, not halfway to the bad one.
    EXPECT_FALSE(agent.Warp({0, 0, 50}));
    EXPECT_EQ(agent.transform().position(), warped);
    EXPECT_TRUE(agent.isOnNavMesh());
}

TEST_F(AgentTest, StoppedHoldsInPlaceAndKeepsThePath) {
    NavAgent& agent = Agent();
    ASSERT_TRUE(agent.SetDestination(kAgentWest));
    app.StepFrames(30);
    agent.SetIsStopped(true);
    const Vector3 held = agent.transform().position();
    const float remaining = agent.remainingDistance();
    app.StepFrames(30);
    EXPECT_EQ(agent.transform().position(), held);
    EXPECT_EQ(agent.velocity(), Vector3(0, 0, 0));
    EXPECT_TRUE(agent.hasPath());
    // Exact equality shows that the path is frozen and not recomputed while stopped. Clearing the
    // flag resumes it without a new SetDestination.
    EXPECT_EQ(agent.remainingDistance(), remaining);
    agent.SetIsStopped(false);
    app.StepFrames(5);
    EXPECT_LT(agent.remainingDistance(), remaining);
}

TEST_F(AgentTest, TurnsTowardItsTravelAtTheAngularSpeed) {
    NavAgent& agent = Agent({6, 0, 3});
    ASSERT_TRUE(agent.SetDestination({2, 0, 3}));  // due -x; it faces +z
    const engine::Quaternion before = agent.transform().rotation();
    app.Step(kAgentDt);
    // A quarter turn lies ahead, so the first step is limited by the angular speed and not by the
    // angle left.
    EXPECT_NEAR(engine::Rotation::Angle(before, agent.transform().rotation()),
                agent.angularSpeed() * kAgentDt, 1e-2f);
    app.StepFrames(60);
    EXPECT_LT(engine::Vector::Angle(agent.transform().forward(), {-1, 0, 0}), 0.5f);

    NavAgent& still = Agent({6, 0, -3});
    // Switches off turning alone: this agent is also sent along -x but keeps the rotation it was
    // created with.
    still.SetUpdateRotation(false);
    ASSERT_TRUE(still.SetDestination({2, 0, -3}));
    app.StepFrames(30);
    EXPECT_EQ(still.transform().rotation(), engine::Quaternion(1, 0, 0, 0));
}

// A velocity set from outside moves the agent for one step; its steering then brakes it (no path).
TEST_F(AgentTest, ASetVelocityCarriesOneStepThenSteeringTakesOver) {
    NavAgent& agent = Agent({6, 0, 0});
    const Vector3 start = agent.transform().position();
    agent.SetVelocity({0, 0, -3});
    EXPECT_EQ(agent.velocity(), Vector3(0, 0, -3));
    app.Step(kAgentDt);
    // The set velocity is used in full for this frame, with no braking yet: 3 units per second
    // over one step is 0.05.
    EXPECT_NEAR(agent.transform().position().z, start.z - 3 * kAgentDt, 1e-4f);
    EXPECT_EQ(agent.velocity(), Vector3(0, 0, -3));
    app.Step(kAgentDt);
    // Steering now pulls the speed toward 0 by acceleration times the step, so the negative z
    // velocity rises.
    EXPECT_NEAR(agent.velocity().z, -3 + agent.acceleration() * kAgentDt, 1e-4f);
    ASSERT_GT(StepUntil([&] { return agent.velocity() == Vector3(0, 0, 0); }), 0);
    app.StepFrames(5);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_LT(agent.transform().position().z, start.z - 0.5f);
}

TEST_F(AgentTest, ReplansWhenAnObstacleCarvesTheDoorway) {
    auto& door = scene().CreateGameObject("Door");
    // The door is set up while inactive so that the first path can be planned through an open
    // doorway.
    door.SetActive(false);
    door.transform().SetPosition({0, 1, 0});
    auto& obstacle = door.AddComponent<engine::NavMeshObstacle>();
    obstacle.SetCarving(true);
    // Around z = 0 a depth of 2.5 reaches 1.25 to either side, past the doorway's edges at 1, so
    // no gap is left to squeeze through.
    obstacle.SetSize({1, 2, 2.5f});

    NavAgent& agent = Agent();
    ASSERT_TRUE(agent.SetDestination(kAgentWest));
    app.StepFrames(10);
    door.SetActive(true);
    // One step covers both the carving and the new plan. The agent replans by itself toward the
    // destination it was given before.
    app.Step(kAgentDt);
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Partial);
    ASSERT_GT(StepUntil([&] { return AtRest(agent); }), 0);
    EXPECT_GT(agent.transform().position().x, 0.5f);  // it stays in the east room

    door.SetActive(false);
    // The agent had come to rest at the end of its partial path. Opening the door still sets it
    // going again, because it keeps the original destination.
    app.Step(kAgentDt);
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Complete);
    ASSERT_GT(StepUntil([&] { return AtRest(agent); }), 0);
    EXPECT_LT(AgentFlatDistance(agent.transform().position(), kAgentWest), 0.05f);
}

TEST_F(AgentTest, FieldsComeFromContentAndSurviveACopy) {
    engine::Content::LoadSceneInto("agent_fields", scene());
    // The lookup is by name, and the helper above gives its agents the same name, so this test
    // must not create one before this point.
    const NavAgent& agent = *scene().Find("Walker")->GetComponent<NavAgent>();
    EXPECT_EQ(agent.speed(), 2.5f);
    EXPECT_EQ(agent.angularSpeed(), 360);
    EXPECT_EQ(agent.acceleration(), 0.0f);
    EXPECT_EQ(agent.stoppingDistance(), 0.75f);
    EXPECT_FALSE(agent.autoBraking());
    EXPECT_EQ(agent.radius(), 0.3f);
    EXPECT_EQ(agent.height(), 1.8f);
    // Bits 0 and 2, as 1 + 4.
    EXPECT_EQ(agent.areaMask(), 5);
    EXPECT_FALSE(agent.autoTraverseOffMeshLink());

    const NavAgent& copy = engine::Instantiate(agent);
    EXPECT_EQ(copy.speed(), 2.5f);
    EXPECT_EQ(copy.areaMask(), 5);
    EXPECT_FALSE(copy.autoTraverseOffMeshLink());
    // The copy finds its place on the mesh as it is created, before any frame is stepped.
    EXPECT_TRUE(copy.isOnNavMesh());
}

// The same steps give the same poses, frame by frame, through a doorway and over a link.
std::vector<Vector3> AgentRun() {
    // The application is local, so the first run is torn down before the second starts and no
    // scene state passes between them.
    engine::Application app;
    engine::SceneManager scenes{app};
    AgentBuildRooms(scenes.ActiveScene());
    NavAgent& agent = AgentAt(scenes.ActiveScene(), {6, 0, -3});
    agent.SetDestination(kAgentOnPlatform);
    std::vector<Vector3> poses;
    // Ten simulated seconds, enough to reach the platform. Each step adds two entries, position
    // then angles, giving 1200 in all.
    for (int i = 0; i < 600; ++i) {
        app.Step(kAgentDt);
        poses.push_back(agent.transform().position());
        poses.push_back(agent.transform().eulerAngles());
    }
    return poses;
}

TEST(AgentDeterminismTest, TwoRunsGiveTheSamePoses) {
    const std::vector<Vector3> first = AgentRun();
    const std::vector<Vector3> second = AgentRun();
    ASSERT_EQ(first.size(), second.size());
    // Compared bit for bit in effect, with no tolerance, since tiny differences would grow over
    // the frames. Even indices are positions and odd ones angles: "at 7" means the angles after
    // the fourth step.
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "at " << i;
    // The last entry holds angles, so the final position is the one before it. This also makes
    // sure that the runs did not agree merely by standing still.
    EXPECT_LT(glm::distance(first[first.size() - 2], kAgentOnPlatform), 0.15f);
}

}  // namespace
