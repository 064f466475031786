// The traversal objects and the links' own rules: the jump's clamped curve, freezing, breaking during the
// pose, a walk whose ends coincide, disposal, and a link component the dispatch has no traversal for.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "LinksWorld.h"
#include "engine/animation/Animator.h"
#include "engine/async/Cancellation.h"
#include "engine/navigation/OffMeshLink.h"
#include "game/antagonist/links/JumpingOffLink.h"

namespace link_traversal_test {

using links_test::EnemyState;
using links_test::LinksWorld;
using MainGame::AntagonistBrain::Links::AgentLinking;
using MainGame::AntagonistBrain::Links::INavigationLink;
using MainGame::AntagonistBrain::Links::LinkType;

// A link component of a kind the dispatch has no traversal for.
class ClimbTestLink final : public engine::Behaviour, public INavigationLink {
public:
    [[nodiscard]] engine::Transform* StartPoint() const override { return start; }
    [[nodiscard]] engine::Transform* EndPoint() const override { return end; }
    [[nodiscard]] LinkType Type() const override { return LinkType::Climbing; }
    // Only counts its calls; the last test reads the counter to show that one whole crossing
    // breaks the link exactly once.
    void Break() override { ++breaks; }
    void Stop() override { ++stops; }
    void Resume() override {}
    // Neither pointer is owned. Both are null until AddClimbingLink fills them in, which it does
    // before the link's object is switched on.
    engine::Transform* start = nullptr;
    engine::Transform* end = nullptr;
    int breaks = 0;
    int stops = 0;
};

// The gap joined by a climbing link of ClimbTestLink, the mesh baked again.
ClimbTestLink& AddClimbingLink(LinksWorld& w) {
    engine::Scene& scene = w.scenes.ActiveScene();
    engine::GameObject& link = scene.CreateGameObject("Ladder");
    engine::GameObject& start = scene.CreateGameObject("Bottom", &link.transform());
    start.transform().SetPosition(LinksWorld::kLinkStart);
    engine::GameObject& end = scene.CreateGameObject("Top", &link.transform());
    end.transform().SetPosition(LinksWorld::kLinkEnd);
    // Inactive while it is put together, so that both components have their ends set by the time
    // the object becomes active.
    link.SetActive(false);
    auto& offMeshLink = link.AddComponent<engine::OffMeshLink>();
    offMeshLink.SetStartTransform(&start.transform());
    offMeshLink.SetEndTransform(&end.transform());
    offMeshLink.SetBiDirectional(false);
    auto& climb = link.AddComponent<ClimbTestLink>();
    climb.start = &start.transform();
    climb.end = &end.transform();
    link.SetActive(true);
    // The world's constructor baked the mesh before this link existed, so the floors are joined
    // only by baking once more.
    engine::NavMesh::Bake(scene);
    return climb;
}

TEST(LinkTraversal, AnOvershootingJumpCurveKeepsTheAntagonistBetweenTheEnds) {
    LinksWorld w("JumpLink");
    w.WalkAcross();
    ASSERT_TRUE(w.StepUntil([&] { return w.animator->Flying(); }, 5));
    // Lower than any x on the floors, which begin at -10, so the first sample always replaces it.
    float farthest = -100;
    std::vector<float> xs;
    // Ends as soon as he is within a millimetre of the end, or after 40 frames of 0.02 s, which is
    // 0.8 s of flight.
    for (int frame = 0; frame < 40 && w.DistanceTo(LinksWorld::kLinkEnd) > 1e-3f; ++frame) {
        w.Step();
        farthest = std::max(farthest, w.Position().x);
        xs.push_back(w.Position().x);
    }
    // The gap runs from x -1.5 to 1.5. Taken as a share of those 3 m, 1.4 would put him at -1.5 +
    // 1.4 * 3 = 2.7, far past the end, so this bound fails if the share is not clamped to 1.
    EXPECT_LE(farthest, LinksWorld::kLinkEnd.x + 1e-4f) << "the curve reaches 1.4 halfway";
    EXPECT_LT(w.DistanceTo(LinksWorld::kLinkEnd), 1e-3f);
    EXPECT_TRUE(w.animator->Flying()) << "waiting for the landing";
    // Reaching the end does not finish the crossing: the state, the agent and root motion are
    // handed back only later.
    EXPECT_EQ(w.Current(), EnemyState::Linking);
    EXPECT_FALSE(w.agent->enabled());
    EXPECT_TRUE(w.EngineAnimator().applyRootMotion());
}

TEST(LinkTraversal, BreakingDuringTheJumpsPoseEndsItWithTheAgentBackAndRootMotionOff) {
    LinksWorld w("JumpLink");
    int linkEnds = 0;
    w.body->OnLinkingEnd.Subscribe([&linkEnds] { ++linkEnds; });
    w.WalkAcross();
    // Stops at the first frame in Linking, while the pose is still running and the flight has not
    // begun.
    ASSERT_TRUE(w.StepUntil([&] { return w.Current() == EnemyState::Linking; }, 5));
    ASSERT_FALSE(w.agent->enabled()) << "switched off for the crossing";
    // Set by hand, so that finding it off below proves the break cleared it.
    w.EngineAnimator().SetApplyRootMotion(true);

    w.machine->MoveToState<MainGame::AntagonistBrain::States::LookAroundState>();  // leaves Linking: a break

    // No frame is stepped between the state change and these checks: the break has to restore
    // everything within the call itself.
    EXPECT_TRUE(w.agent->enabled());
    EXPECT_TRUE(w.agent->updatePosition());
    EXPECT_FALSE(w.EngineAnimator().applyRootMotion());
    EXPECT_LT(w.DistanceTo(LinksWorld::kLinkEnd), 0.1f) << "placed at the link's end";
    EXPECT_FALSE(w.body->Linking());
    EXPECT_GE(linkEnds, 1);
    // 60 frames are 1.2 s, time for a jump that survived the break to show itself by flying,
    // completing the link or moving him.
    w.Step(60);
    EXPECT_FALSE(w.animator->Flying()) << "the jump never started";
    EXPECT_FALSE(w.log.Contains("CompleteOffMeshLink"));
    EXPECT_LT(w.DistanceTo(LinksWorld::kLinkEnd), 0.1f);
}

TEST(LinkTraversal, AWalkHandsBackAlongItsDirectionAndWithoutOneWhenItsEndsCoincide) {
    struct Case {
        const char* name;
        engine::Vector3 end;
        // What the agent should be left with: the walk's direction times its speed of 3. From (-6,
        // 0, 0) to (-6, 0, 1) that is (0, 0, 3); ends that coincide give no direction, hence zero.
        engine::Vector3 velocity;
    };
    const std::vector<Case> cases = {
        {"one metre along +Z", {-6, 0, 1}, {0, 0, 3}},
        {"ends that coincide", {-6, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinksWorld w("");
        auto move = std::make_shared<AgentLinking::DefaultMove>(*w.body, *w.agent);
        // Constructing the traversal is enough to switch the agent off; Move has not been called
        // yet.
        EXPECT_FALSE(w.agent->enabled());
        engine::CancellationTokenSource source;
        auto walk = move->Move(source.Token(), LinksWorld::kStart, w.body->Rotation(), c.end, 0.1f);
        ASSERT_TRUE(w.StepUntil([&] { return walk.IsCompleted(); }, 3));
        // Rethrows if the walk failed, since IsCompleted is also true for a task that ended in an
        // error.
        walk.GetResult();

        EXPECT_TRUE(w.agent->enabled());
        EXPECT_LT(engine::Vector::Distance(w.agent->velocity(), c.velocity), 1e-3f);
        EXPECT_LT(w.DistanceTo(c.end), 1e-3f);
        EXPECT_TRUE(w.log.Contains("CompleteOffMeshLink"));
    }
}

TEST(LinkTraversal, ATraversalIsUsedOnceAndDisposedOnce) {
    LinksWorld w("");
    engine::CancellationTokenSource source;
    auto jumping = std::make_shared<AgentLinking::JumpingOff>(*w.body, *w.agent, *w.animator);
    jumping->Dispose();
    try {
        jumping->Dispose();
        // Reached only if the second Dispose returns normally.
        ADD_FAILURE() << "a second disposal";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Jumping is already disposed");
    }
    auto jump = jumping->Jumping({}, source.Token(), LinksWorld::kStart, w.body->Rotation(),
                                 LinksWorld::kLinkEnd, 0.1f, 1);
    // The refusal needs no frame: the task comes back already completed and holds the error until
    // GetResult is called.
    ASSERT_TRUE(jump.IsCompleted());
    EXPECT_THROW(jump.GetResult(), std::exception);
    jumping->Break();
    EXPECT_FALSE(w.agent->enabled()) << "a disposed traversal restores nothing";

    auto move = std::make_shared<AgentLinking::DefaultMove>(*w.body, *w.agent);
    move->Dispose();
    try {
        move->Dispose();
        ADD_FAILURE() << "a second disposal";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Link is already disposed");
    }
}

TEST(LinkTraversal, ALinkWithoutATraversalIsCrossedByTheAgent) {
    LinksWorld w("");
    ClimbTestLink& climb = AddClimbingLink(w);
    w.WalkAcross();
    ASSERT_TRUE(w.StepUntil([&] { return w.Current() == EnemyState::Linking; }, 5));
    EXPECT_EQ(w.linking->LinkType(), LinkType::Climbing);
    // With no traversal built, the agent has to stay enabled, as it is what carries him over the
    // gap.
    EXPECT_TRUE(w.agent->enabled()) << "nothing switched the agent off";
    EXPECT_TRUE(w.log.Contains("No traversal for the link Ladder, it is crossed by the agent"));

    ASSERT_TRUE(w.StepUntil([&] { return w.Current() != EnemyState::Linking; }, 5));
    EXPECT_EQ(w.Current(), EnemyState::MoveToPoint);
    EXPECT_EQ(climb.breaks, 1) << "the brain's break at the end";
    // Looser than for a jump because the agent walks on towards the far side: at speed 3 it covers
    // 0.06 m a frame.
    EXPECT_LT(w.DistanceTo(LinksWorld::kLinkEnd), 0.3f);
}

}  // namespace link_traversal_test
