// The antagonist on a climbing link, in-process on the antagonist's link content (LinksWorld with the
// template ClimbLink: three hooks dipping into the gap between the floors, durations 1, 3 and an unused 5,
// half a chain a second): the climb hold by hold, a player above caught with the climb halted, and a break
// that gives the agent back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "game/antagonist/links/AgentClimbingIK.h"
#include "game/antagonist/links/ClimbingLink.h"
#include "game/antagonist/links/HookPoint.h"
#include "game/antagonist/links/LinksWorld.h"

namespace climbing_and_traps_scenario {

using engine::AvatarIKGoal;
using engine::Vector3;
using links_test::EnemyState;
using links_test::LinksWorld;
using MainGame::AntagonistBrain::Links::AgentClimbingIK;
using MainGame::AntagonistBrain::Links::ClimbingLink;
using MainGame::AntagonistBrain::Links::LinkType;

constexpr AvatarIKGoal kGoals[] = {AvatarIKGoal::LeftFoot, AvatarIKGoal::RightFoot, AvatarIKGoal::LeftHand,
                                   AvatarIKGoal::RightHand};

// Ticks the brain every frame, as the game's tick does.
class BrainTicker final : public engine::Behaviour {
public:
    links_test::Machine* machine = nullptr;

protected:
    void Update() override {
        if (machine) machine->Tick();
    }
};

class ClimbWorld : public LinksWorld {
public:
    ClimbWorld() : LinksWorld("ClimbLink") {
        scenes.ActiveScene().CreateGameObject("Brain").AddComponent<BrainTicker>().machine = machine.get();
        ik = &body->gameObject().AddComponent<AgentClimbingIK>();
        // The base layer gets the IK pass, so the animator records what the climb hands it.
        auto controller =
            std::make_shared<engine::AnimatorController>(*EngineAnimator().runtimeAnimatorController());
        controller->layers[0].ikPass = true;
        EngineAnimator().SetController(std::move(controller));
    }

    [[nodiscard]] ClimbingLink& Climb() const { return Link<ClimbingLink>(); }
    [[nodiscard]] Vector3 Hip(int hook) const { return Climb().GetData().Hooks[hook]->HipPoint().position(); }
    [[nodiscard]] Vector3 LeftHand(int hook) const {
        return Climb().GetData().Hooks[hook]->GetSnapshot().LeftHand->position();
    }
    // The hooks the body state runs between, as (last, current); -1 for a point that is no hook's hip.
    [[nodiscard]] std::pair<int, int> Hooks() const {
        const auto hookAt = [this](const Vector3& point) {
            for (int i = 0; i < 3; ++i)
                if (engine::Vector::Distance(point, Hip(i)) < 1e-4f) return i;
            return -1;
        };
        return {hookAt(ik->BodyState().StartPosition), hookAt(ik->BodyState().TargetPosition)};
    }
    // On the climb: walks over and steps until the body state runs from hook `last` to hook `current`.
    void ClimbUntil(int last, int current) {
        WalkAcross();
        ASSERT_TRUE(StepUntil([&] { return Current() == EnemyState::Linking; }, 5));
        ASSERT_TRUE(StepUntil([&] { return Hooks() == std::pair(last, current); }, 5));
    }
    [[nodiscard]] bool AtTheTop() const { return EngineAnimator().GetBool("ClimbPeak"); }

    AgentClimbingIK* ik = nullptr;
};

TEST(ClimbingAndTraps, TheAntagonistClimbsHoldByHoldByTheHookDurations) {
    ClimbWorld w;
    w.WalkAcross();
    ASSERT_TRUE(w.StepUntil([&] { return w.Current() == EnemyState::Linking; }, 5)) << "reaches the link";
    EXPECT_TRUE(w.log.Contains("Start linking"));
    EXPECT_TRUE(w.log.Contains("Enter LinkingState"));
    EXPECT_EQ(w.linking->LinkType(), LinkType::Climbing);
    EXPECT_TRUE(w.ik->Enabled);
    EXPECT_FALSE(w.agent->enabled());
    EXPECT_EQ(w.body->transform().parent(), &w.linkObject->transform()) << "on the ladder";

    // The states first run from hook 0 to 1 as the limbs reach for the holds; the climbing cycle starts
    // with the animator's climb and the body at hook 0, and the climbing time then moves it up.
    ASSERT_TRUE(w.StepUntil([&] { return w.animator->Climbing(); }, 5));
    EXPECT_TRUE(w.EngineAnimator().applyRootMotion());
    ASSERT_TRUE(w.StepUntil(
        [&] {
            return w.Hooks() == std::pair(0, 1) &&
                   engine::Vector::Distance(w.ik->BodyPosition(), w.Hip(0)) > 1e-4f;
        },
        5));
    // Frames from the first segment's start to the second's, and from there to the top: the chain takes
    // 2 s (100 frames), the first segment a quarter of it.
    int frames = 0;
    while (w.Hooks() != std::pair(1, 2) && frames < 200) {
        w.Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 25, 2) << "hook 0's share: 1 of 4";
    EXPECT_LT(engine::Vector::Distance(w.Position(), w.Hip(1)), 0.05f) << "the body at the second hold";
    frames = 0;
    bool halfway = false;
    while (!w.AtTheTop() && frames < 300) {
        w.Step();
        ++frames;
        if (frames != 37) continue;
        // Halfway up the second segment: the limbs at the holds in full, between the two hooks' targets.
        halfway = true;
        for (AvatarIKGoal goal : kGoals) {
            EXPECT_FLOAT_EQ(w.ik->State(goal).Weight, 1);
            EXPECT_FLOAT_EQ(w.EngineAnimator().GetIKPositionWeight(goal), 1);
        }
        const Vector3 hand = w.ik->State(AvatarIKGoal::LeftHand).Position;
        const Vector3 midway = (w.LeftHand(1) + w.LeftHand(2)) * 0.5f;
        EXPECT_LT(engine::Vector::Distance(hand, midway), 0.05f);
        EXPECT_LT(engine::Vector::Distance(w.EngineAnimator().GetIKPosition(AvatarIKGoal::LeftHand), hand),
                  0.05f)
            << "the IK pass hands the state to the animator";
        EXPECT_LT(engine::Vector::Distance(w.Position(), (w.Hip(1) + w.Hip(2)) * 0.5f), 0.05f);
    }
    EXPECT_TRUE(halfway);
    EXPECT_NEAR(frames, 75, 2) << "hook 1's share: 3 of 4";
    EXPECT_LT(engine::Vector::Distance(w.Position(), w.Hip(2)), 1e-3f) << "the last hold";
    EXPECT_EQ(w.EngineAnimator().updateMode(), engine::AnimatorUpdateMode::AnimatePhysics);
    EXPECT_EQ(w.body->transform().parent(), nullptr) << "off the ladder for the climb-over";
    EXPECT_EQ(w.Current(), EnemyState::Linking) << "until the climb-over's animation event";

    w.Step(10);
    w.animator->OnClimbingEnded();
    ASSERT_TRUE(w.StepUntil([&] { return w.Current() != EnemyState::Linking; }, 5));
    EXPECT_EQ(w.Current(), EnemyState::MoveToPoint);
    EXPECT_LT(w.DistanceTo(LinksWorld::kLinkEnd), 0.1f);
    EXPECT_FALSE(w.ik->Enabled);
    EXPECT_TRUE(w.agent->enabled());
    EXPECT_TRUE(w.agent->updatePosition());
    EXPECT_TRUE(w.agent->updateRotation());
    EXPECT_TRUE(w.agent->isOnNavMesh());
    EXPECT_FALSE(w.EngineAnimator().applyRootMotion());
    EXPECT_EQ(w.EngineAnimator().updateMode(), engine::AnimatorUpdateMode::Normal);
    for (AvatarIKGoal goal : kGoals) EXPECT_FLOAT_EQ(w.ik->State(goal).Weight, 0) << "faded out";
    EXPECT_THAT(w.entered, testing::ElementsAre(EnemyState::Disabled, EnemyState::MoveToPoint,
                                                EnemyState::Linking, EnemyState::MoveToPoint));
    EXPECT_EQ(w.log.Count(engine::LogType::Error), 0u);
    EXPECT_EQ(w.log.Count(engine::LogType::Exception), 0u);

    // The walk goes on from there.
    w.body->MoveTo(LinksWorld::kFarSide);
    EXPECT_TRUE(w.StepUntil([&] { return w.DistanceTo(LinksWorld::kFarSide) < 0.2f; }, 5));
}

// In the gap, below the far floor, the antagonist catches a player who stands above it: the climb stands
// still where it is, limbs on the holds, until the catch ends.
TEST(ClimbingAndTraps, APlayerAboveIsCaughtWithTheClimbHalted) {
    ClimbWorld w;
    w.ClimbUntil(1, 2);
    ASSERT_LT(w.Position().y, -1) << "down in the gap";
    w.LetThePlayerStand();
    w.PlacePlayer({2, 0.05f, 1});
    ASSERT_TRUE(w.StepUntil([&] { return w.Current() == EnemyState::CatchPlayer; }, 1));
    EXPECT_FLOAT_EQ(w.Climb().LinkSpeed(), 0);

    w.Step();  // the step already under way lands
    const Vector3 frozen = w.Position();
    const Vector3 hand = w.ik->State(AvatarIKGoal::LeftHand).Position;
    w.Step(50);
    EXPECT_LT(engine::Vector::Distance(w.Position(), frozen), 1e-4f) << "frozen for a second";
    EXPECT_LT(engine::Vector::Distance(w.ik->State(AvatarIKGoal::LeftHand).Position, hand), 1e-4f);
    EXPECT_EQ(w.Current(), EnemyState::CatchPlayer);
    EXPECT_TRUE(w.ik->Enabled);
    EXPECT_FALSE(w.agent->enabled());
    EXPECT_EQ(w.body->transform().parent(), &w.linkObject->transform());
    EXPECT_FALSE(w.AtTheTop());
}

// Broken off, after a catch or mid-climb, the climb gives the agent back at the link's end at once: off the
// ladder, limbs released, the agent on the mesh, the climb no longer moving it.
TEST(ClimbingAndTraps, ABreakRestoresTheAgentAtTheLinksEnd) {
    struct Case {
        const char* name;
        std::function<void(ClimbWorld&)> breakOff;
    };
    const std::vector<Case> cases = {
        {"after catching a player above",
         [](ClimbWorld& w) {
             w.LetThePlayerStand();
             w.PlacePlayer({2, 0.05f, 1});
             ASSERT_TRUE(w.StepUntil([&] { return w.Current() == EnemyState::CatchPlayer; }, 1));
             w.Step(5);
             // The catch's end breaks the link.
             w.machine->MoveToState<MainGame::AntagonistBrain::States::LookAroundState>();
         }},
        {"mid-climb", [](ClimbWorld& w) { w.body->BreakLink(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClimbWorld w;
        w.ClimbUntil(1, 2);
        c.breakOff(w);
        EXPECT_NE(w.Current(), EnemyState::Linking);
        EXPECT_LT(w.DistanceTo(LinksWorld::kLinkEnd), 0.1f);
        EXPECT_EQ(w.body->transform().parent(), nullptr);
        EXPECT_FALSE(w.ik->Enabled);
        EXPECT_TRUE(w.agent->enabled());
        EXPECT_TRUE(w.agent->updatePosition());
        EXPECT_TRUE(w.agent->updateRotation());
        EXPECT_TRUE(w.agent->isOnNavMesh());
        EXPECT_FALSE(w.EngineAnimator().applyRootMotion());
        EXPECT_EQ(w.EngineAnimator().updateMode(), engine::AnimatorUpdateMode::Normal);

        w.Step();
        for (AvatarIKGoal goal : kGoals) EXPECT_FLOAT_EQ(w.ik->State(goal).Weight, 0) << "released at once";
        const auto hooks = w.Hooks();
        w.Step(60);
        EXPECT_EQ(w.Hooks(), hooks) << "the climb does not go on";
        EXPECT_GT(w.Position().y, -0.1f) << "on the floor, not back in the gap";
        EXPECT_FALSE(w.AtTheTop());
        EXPECT_EQ(w.log.Count(engine::LogType::Error), 0u);
        EXPECT_EQ(w.log.Count(engine::LogType::Exception), 0u);
    }
}

// Stopped, the climb hangs where it is with the limbs on the holds; resumed, it goes on at the editor speed
// from the same fraction.
TEST(ClimbingAndTraps, AStoppedClimbHangsAndResumesAtTheEditorSpeed) {
    ClimbWorld w;
    w.ClimbUntil(1, 2);
    w.Step(10);
    w.body->StopLinking();
    w.Step();  // the step under way lands
    const Vector3 hanging = w.Position();
    w.Step(50);
    EXPECT_LT(engine::Vector::Distance(w.Position(), hanging), 1e-4f);
    EXPECT_TRUE(w.ik->Enabled);
    for (AvatarIKGoal goal : kGoals) EXPECT_FLOAT_EQ(w.EngineAnimator().GetIKPositionWeight(goal), 1);
    EXPECT_EQ(w.Current(), EnemyState::Linking);

    w.Climb().Resume();
    EXPECT_FLOAT_EQ(w.Climb().LinkSpeed(), 0.5f);
    int frames = 0;
    while (!w.AtTheTop() && frames < 300) {
        w.Step();
        ++frames;
    }
    // About 11 of the segment's 75 frames were climbed before the stop.
    EXPECT_NEAR(frames, 64, 3);
    EXPECT_LT(engine::Vector::Distance(w.Position(), w.Hip(2)), 1e-3f);
}

}  // namespace climbing_and_traps_scenario
