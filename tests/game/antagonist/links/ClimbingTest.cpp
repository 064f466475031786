// The climbing IK's states and pass, the hooks, a climbing link's content checks and segments, and the
// climbing traversal's disposal.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "LinksWorld.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/async/Cancellation.h"
#include "engine/core/Exception.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/OffMeshLink.h"
#include "game/antagonist/links/AgentClimbingIK.h"
#include "game/antagonist/links/ClimbingLink.h"
#include "game/antagonist/links/HookPoint.h"

namespace climbing_test {

using engine::AvatarIKGoal;
using engine::AvatarIKHint;
using engine::Vector3;
using links_test::LinksWorld;
using MainGame::AntagonistBrain::Links::AgentClimbingIK;
using MainGame::AntagonistBrain::Links::AgentLinking;
using MainGame::AntagonistBrain::Links::ClimbingLink;
using MainGame::AntagonistBrain::Links::HookPoint;
using MainGame::AntagonistBrain::Links::IKSnapshot;
using MainGame::AntagonistBrain::Links::IKState;

// The loops over these two lists cover all four limbs and all four joints, so a mix-up of one limb
// with another shows in the positions.
constexpr AvatarIKGoal kGoals[] = {AvatarIKGoal::LeftFoot, AvatarIKGoal::RightFoot, AvatarIKGoal::LeftHand,
                                   AvatarIKGoal::RightHand};
constexpr AvatarIKHint kHints[] = {AvatarIKHint::LeftKnee, AvatarIKHint::RightKnee, AvatarIKHint::LeftElbow,
                                   AvatarIKHint::RightElbow};

// Compares by distance, since the interpolated values are not exact, and prints both vectors when
// it fails.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_LT(engine::Vector::Distance(actual, expected), tolerance)
        << engine::Vector::ToString(actual) << " vs " << engine::Vector::ToString(expected);
}

// A hook at `hip` whose limb and hint points sit at distinct offsets from it, each turned by `turn`
// degrees about Y plus its own index.
HookPoint& MakeHook(engine::Scene& scene, const std::string& name, const Vector3& hip, float turn = 0) {
    engine::GameObject& object = scene.CreateGameObject(name);
    object.transform().SetPosition(hip);
    // Makes one child of the hook. Offset and rotation are local, so moving the hook later carries
    // all its points along, which the test of the states relies on.
    const auto point = [&](const char* part, const Vector3& offset, float extra) {
        engine::GameObject& child = scene.CreateGameObject(part, &object.transform());
        child.transform().SetLocalPosition(offset);
        child.transform().SetLocalRotation(engine::Rotation::Euler(10, turn + extra, 5));
        return &child.transform();
    };
    auto& hook = object.AddComponent<HookPoint>();
    engine::Transform* hipPoint = point("Hip", {0, 0, 0}, 0);
    // The fields are filled by position: left hand, right hand, left foot, right foot. The goal
    // list above starts with the feet, so the two orders must not be confused.
    const IKSnapshot limbs{point("LeftHand", {-0.3f, 1.6f, 0.3f}, 1),
                           point("RightHand", {0.3f, 1.6f, 0.3f}, 2), point("LeftFoot", {-0.2f, 0, 0.3f}, 3),
                           point("RightFoot", {0.2f, 0, 0.3f}, 4)};
    // Hints use the same snapshot type, with the elbows in the hand fields and the knees in the
    // foot fields. That is why tests read the left elbow as `LeftHand` of a hint snapshot.
    const IKSnapshot hints{point("LeftElbow", {-0.5f, 1.1f, 0}, 5), point("RightElbow", {0.5f, 1.1f, 0}, 6),
                           point("LeftKnee", {-0.3f, 0.5f, 0.5f}, 7),
                           point("RightKnee", {0.3f, 0.5f, 0.5f}, 8)};
    hook.SetPoints(hipPoint, limbs, hints);
    return hook;
}

// An IK component on an animator whose only layer has the IK pass, stepped by hand.
struct IKRig {
    explicit IKRig(engine::Scene& scene) {
        engine::GameObject& object = scene.CreateGameObject("Climber");
        animator = &object.AddComponent<engine::Animator>();
        auto controller = std::make_shared<engine::AnimatorController>();
        engine::AnimatorControllerLayer layer;
        layer.name = "Base";
        // Without the IK pass on the layer the animator would not call the component, and no goals
        // would reach it.
        layer.ikPass = true;
        engine::AnimatorState climb;
        climb.name = "Climb";
        climb.loop = true;
        layer.states.push_back(climb);
        controller->layers.push_back(layer);
        animator->SetController(controller);
        // The animator advances on explicit Update calls, so stepping the world adds no passes and
        // a test can count them exactly.
        animator->SetUpdateMode(engine::AnimatorUpdateMode::Manual);
        ik = &object.AddComponent<AgentClimbingIK>();
    }
    engine::Animator* animator;
    AgentClimbingIK* ik;
};

TEST(ClimbingIK, LerpClampsItsTimeAndADisposedStateIgnoresChanges) {
    IKState state;
    // Start and target are 80 degrees apart, so halfway lies 40 from the start.
    const engine::Quaternion start = engine::Rotation::Euler(0, 10, 0);
    const engine::Quaternion target = engine::Rotation::Euler(0, 90, 0);
    // Setting a start and a target also puts the current position at the start, before any Lerp.
    state.SetPosition({1, 0, 0}, {3, 2, 0});
    state.SetRotation(start, target);
    ExpectNear(state.Position, {1, 0, 0});

    // Unclamped, 1.5 would overshoot to (4, 3, 0), and -1 below would give (-1, -2, 0). Clamped,
    // they land on the target and on the start.
    state.Lerp(1.5f);
    ExpectNear(state.Position, {3, 2, 0});
    EXPECT_NEAR(engine::Rotation::Angle(state.Rotation, target), 0, 1e-2f);
    state.Lerp(-1);
    ExpectNear(state.Position, {1, 0, 0});
    EXPECT_NEAR(engine::Rotation::Angle(state.Rotation, start), 0, 1e-2f);
    state.Lerp(0.5f);
    ExpectNear(state.Position, {2, 1, 0});
    EXPECT_NEAR(engine::Rotation::Angle(state.Rotation, start), 40, 0.5f);

    // From here on each change must be ignored. The state keeps the values of the last Lerp at
    // 0.5, the old target and a weight of 0, although TweenWeight asks for 1 with no duration.
    state.Dispose();
    state.SetPosition({9, 9, 9}, {9, 9, 9});
    state.SetRotation(target, target);
    state.Lerp(1);
    state.TweenWeight(1, 0);
    state.Dispose();  // a second time does nothing
    ExpectNear(state.Position, {2, 1, 0});
    ExpectNear(state.TargetPosition, {3, 2, 0});
    EXPECT_NEAR(engine::Rotation::Angle(state.Rotation, start), 40, 0.5f);
    EXPECT_FLOAT_EQ(state.Weight, 0);
}

TEST(ClimbingIK, AWeightFadesInCubicAndANewFadeReplacesTheRunningOne) {
    LinksWorld w("");
    IKState state;
    state.TweenWeight(1, 1);
    // A step is 0.02 seconds, so 25 steps are half of the one-second fade. Cubic easing gives 0.5
    // * 0.5 * 0.5 = 0.125, where a linear fade would stand at 0.5.
    w.Step(25);  // half of it
    EXPECT_NEAR(state.Weight, 0.125f, 0.01f);
    // Thirty more steps make 1.1 seconds in all, past the end of the fade, where the weight stays
    // at exactly 1.
    w.Step(30);
    EXPECT_FLOAT_EQ(state.Weight, 1);

    state.TweenWeight(0, 0.5f);
    // Five steps are 0.1 of the 0.5 seconds, so the fade to 0 is still running when the next one
    // replaces it.
    w.Step(5);
    state.TweenWeight(0.5f, 0);  // replaces the fade to 0 at once
    // Runs 0.6 seconds, longer than the 0.4 the old fade had left. If it were still alive it would
    // have pulled the weight to 0 by now.
    w.Step(30);
    EXPECT_FLOAT_EQ(state.Weight, 0.5f);
}

TEST(ClimbingIK, StatesRunFromTheLastHookToTheCurrentAsTheyStoodAtTheCall) {
    LinksWorld w("");
    engine::Scene& scene = w.scenes.ActiveScene();
    HookPoint& low = MakeHook(scene, "Low", {0, 0, 0}, 0);
    HookPoint& high = MakeHook(scene, "High", {1, 2, 0}, 40);
    IKRig rig(scene);

    // The current hook comes first and the last one second, so this climb runs from `low` to
    // `high`.
    rig.ik->UpdateStates(high, low);
    // A snapshot holds pointers to live transforms, not copies of the poses. After the hook is
    // moved below, these limbs read their new places.
    const IKSnapshot lowLimbs = low.GetSnapshot(), highLimbs = high.GetSnapshot();
    const IKSnapshot lowHints = low.GetHintSnapshot(), highHints = high.GetHintSnapshot();
    // Copied as a value before the move, to compare with the end of the climb later on.
    const Vector3 highHand = highLimbs.LeftHand->position();
    // Later moves of the hooks do not count.
    high.transform().SetPosition({5, 5, 5});
    rig.ik->UpdateIK(0.5f);
    for (AvatarIKGoal goal : kGoals) {
        const auto& state = rig.ik->State(goal);
        EXPECT_EQ(state.Goal, goal);
        ExpectNear(state.StartPosition, lowLimbs.GetPosition(goal).position());
        // The upper hook has moved from (1, 2, 0) to (5, 5, 5), which is (4, 3, 5) further. Taking
        // that off gives its limbs as they stood at UpdateStates, and half of the sum is the
        // midpoint with the lower ones.
        ExpectNear(state.Position, (lowLimbs.GetPosition(goal).position() +
                                    highLimbs.GetPosition(goal).position() - Vector3(4, 3, 5)) *
                                       0.5f);
        // The hooks are turned 40 degrees apart, so halfway the limb is 20 from the lower one.
        // Moving the upper hook did not change its rotation.
        EXPECT_NEAR(engine::Rotation::Angle(state.Rotation, lowLimbs.GetPosition(goal).rotation()), 20, 0.5f);
    }
    for (AvatarIKHint hint : kHints) {
        const auto& state = rig.ik->HintState(hint);
        EXPECT_EQ(state.Hint, hint);
        // Hints are compared by position alone, with the same shift taken off.
        ExpectNear(state.Position, (lowHints.GetPosition(hint).position() +
                                    highHints.GetPosition(hint).position() - Vector3(4, 3, 5)) *
                                       0.5f);
    }
    // The body goes from hip to hip, so the middle of (0, 0, 0) and (1, 2, 0) is (0.5, 1, 0).
    ExpectNear(rig.ik->BodyPosition(), {0.5f, 1, 0});
    // A time of 2 is clamped to 1, so the hand stops at the place the upper hook had at the call.
    rig.ik->UpdateIK(2);
    ExpectNear(rig.ik->State(AvatarIKGoal::LeftHand).Position, highHand);

    // The body's object follows the start and target, whatever time the states were lerped at.
    rig.ik->UpdateTransform(0.25f);
    // A quarter of the way from (0, 0, 0) to (1, 2, 0), and 10 of the 40 degrees below. The states
    // were last lerped at 2, so a body that reused their time would be at the end.
    ExpectNear(rig.ik->transform().position(), {0.25f, 0.5f, 0});
    EXPECT_NEAR(engine::Rotation::EulerAngles(rig.ik->transform().rotation()).y, 10, 1);

    // The same hook twice: standing still at its pose.
    rig.ik->UpdateStates(low, low);
    // Start and target are the same, so the start, the middle and the end of the time must all
    // give the hook's own pose.
    for (float time : {0.f, 0.4f, 1.f}) {
        rig.ik->UpdateIK(time);
        ExpectNear(rig.ik->State(AvatarIKGoal::RightFoot).Position, lowLimbs.RightFoot->position());
        ExpectNear(rig.ik->HintState(AvatarIKHint::LeftElbow).Position, lowHints.LeftHand->position());
        ExpectNear(rig.ik->BodyPosition(), {0, 0, 0});
    }
}

TEST(ClimbingIK, TheIKPassHandsGoalsAndHintsToTheAnimatorOnlyWhileEnabled) {
    LinksWorld w("");
    engine::Scene& scene = w.scenes.ActiveScene();
    HookPoint& low = MakeHook(scene, "Low", {0, 0, 0});
    HookPoint& high = MakeHook(scene, "High", {0, 2, 0}, 30);
    IKRig rig(scene);
    rig.ik->UpdateStates(high, low);
    // Puts the states at the far end, so that the goals expected below are simply the poses of the
    // upper hook.
    rig.ik->UpdateIK(1);
    // Goals get 0.8 and hints 0.6, so a weight handed to the wrong kind shows. Even with no
    // duration the fades need the world step below before the weights count.
    for (AvatarIKGoal goal : kGoals) rig.ik->SetWeight(goal, 0.8f, 0);
    for (AvatarIKHint hint : kHints) rig.ik->SetHintWeight(hint, 0.6f, 0);
    w.Step();  // the fades land

    rig.animator->Update(0.02f);
    // The pass did run, so the zero weights below come from the component being disabled and not
    // from a pass that never happened.
    EXPECT_EQ(rig.animator->ikPassCount(), 1);
    for (AvatarIKGoal goal : kGoals) EXPECT_FLOAT_EQ(rig.animator->GetIKPositionWeight(goal), 0);
    for (AvatarIKHint hint : kHints) EXPECT_FLOAT_EQ(rig.animator->GetIKHintPositionWeight(hint), 0);
    ExpectNear(rig.animator->GetIKPosition(AvatarIKGoal::LeftHand), {0, 0, 0});

    // Nothing else changes before the next update. The states and weights were prepared while
    // disabled, and the component now hands them over.
    rig.ik->Enabled = true;
    rig.animator->Update(0.02f);
    const IKSnapshot limbs = high.GetSnapshot();
    const IKSnapshot hints = high.GetHintSnapshot();
    for (AvatarIKGoal goal : kGoals) {
        ExpectNear(rig.animator->GetIKPosition(goal), limbs.GetPosition(goal).position());
        EXPECT_NEAR(
            engine::Rotation::Angle(rig.animator->GetIKRotation(goal), limbs.GetPosition(goal).rotation()), 0,
            0.1f);
        // The one weight set for a goal applies to both its position and its rotation.
        EXPECT_FLOAT_EQ(rig.animator->GetIKPositionWeight(goal), 0.8f);
        EXPECT_FLOAT_EQ(rig.animator->GetIKRotationWeight(goal), 0.8f);
    }
    for (AvatarIKHint hint : kHints) {
        ExpectNear(rig.animator->GetIKHintPosition(hint), hints.GetPosition(hint).position());
        EXPECT_FLOAT_EQ(rig.animator->GetIKHintPositionWeight(hint), 0.6f);
    }
    ExpectNear(rig.ik->transform().position(), {0, 0, 0});  // the pass does not move the body
}

TEST(ClimbingIK, FlipXMirrorsTheLimbTargetsInTheirParentsSpace) {
    LinksWorld w("");
    HookPoint& hook = MakeHook(w.scenes.ActiveScene(), "Hook", {1, 1, 1}, 20);
    const IKSnapshot limbs = hook.GetSnapshot();
    // The angles are read before the flip because the snapshot points at the live transforms,
    // which would afterwards show the mirrored values.
    const Vector3 leftFootEuler = limbs.LeftFoot->localEulerAngles();
    const Vector3 rightFootEuler = limbs.RightFoot->localEulerAngles();
    const Vector3 leftHandEuler = limbs.LeftHand->localEulerAngles();
    const Vector3 elbow = hook.GetHintSnapshot().LeftHand->localPosition();

    hook.FlipX();

    // The left hand stood at (-0.3, 1.6, 0.3) and the right foot at (0.2, 0, 0.3). In both, x and
    // y end as they were and z changes sign.
    ExpectNear(limbs.LeftHand->localPosition(), {-0.3f, 1.6f, -0.3f});
    ExpectNear(limbs.RightFoot->localPosition(), {0.2f, 0, -0.3f});
    // Compares the angle between whole rotations instead of the Euler numbers, since the same turn
    // can be read back as -21 or as 339 degrees.
    const auto expectEuler = [](const engine::Transform& target, const Vector3& from) {
        EXPECT_NEAR(
            engine::Rotation::Angle(target.localRotation(), engine::Rotation::Euler(from.x, -from.y, from.z)),
            0, 0.1f);
    };
    // The hand keeps its own angles with the turn about Y reversed, while the feet also trade
    // theirs. The feet were turned by 23 and 24, so the left one ends at -24 and the right one at
    // -23.
    expectEuler(*limbs.LeftHand, leftHandEuler);
    expectEuler(*limbs.LeftFoot, rightFootEuler);
    expectEuler(*limbs.RightFoot, leftFootEuler);
    ExpectNear(hook.GetHintSnapshot().LeftHand->localPosition(), elbow);  // hints stay
}

TEST(ClimbingIK, ASnapshotAnswersOnlyTheFourGoalsAndHints) {
    // Null pointers are enough, because a goal or hint outside the four must be refused before any
    // transform is used.
    engine::Transform* none = nullptr;
    const IKSnapshot empty{none, none, none, none};
    EXPECT_THROW((void)empty.GetPosition(static_cast<AvatarIKGoal>(7)), engine::NotImplementedException);
    EXPECT_THROW((void)empty.GetPosition(static_cast<AvatarIKHint>(-1)), engine::NotImplementedException);
}

// A link object "Wall" over hooks of `durations` (each hook 1 up from the last), woken after set-up.
ClimbingLink& MakeLink(LinksWorld& w, const std::vector<float>& durations) {
    engine::Scene& scene = w.scenes.ActiveScene();
    engine::GameObject& wall = scene.CreateGameObject("Wall");
    // The link checks its hooks on waking. Kept inactive until the hooks and points are set, it
    // does not report a fault in content that is still being put together.
    wall.SetActive(false);
    std::vector<engine::Ref<HookPoint>> hooks;
    for (std::size_t i = 0; i < durations.size(); ++i) {
        // Hook i stands at height i with no parent, so the expected segment ends can be read
        // straight from the index.
        HookPoint& hook = MakeHook(scene, "Hook" + std::to_string(i), {0, float(i), 0});
        hook.SetDuration(durations[i]);
        hooks.emplace_back(hook);
    }
    auto& link = wall.AddComponent<ClimbingLink>();
    link.SetHooks(hooks);
    engine::Transform& start = scene.CreateGameObject("Start").transform();
    engine::Transform& end = scene.CreateGameObject("End").transform();
    link.SetPoints(&wall.transform(), &start, &end);
    // Waking runs the content check and builds the segments, so the returned link can be asked for
    // its error and its data at once.
    wall.SetActive(true);
    return link;
}

TEST(ClimbingLinkContent, TooFewHooksOrNoDurationIsAContentErrorNamingTheObjectAndField) {
    struct Case {
        const char* name;
        std::vector<float> durations;
        const char* error;
    };
    // The last row has a duration of 4, but on the last hook, where no segment starts. The
    // durations that count are 0 and 0, and dividing by their sum to get the shares would be
    // impossible.
    const std::vector<Case> cases = {
        {"no hook", {}, "Wall: ClimbingLink._hooks: needs at least two hooks, has 0"},
        {"one hook", {1}, "Wall: ClimbingLink._hooks: needs at least two hooks, has 1"},
        {"only the last hook has a duration",
         {0, 0, 4},
         "Wall: ClimbingLink._hooks: the durations of the hooks but the last add up to 0, not more than 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so an error logged by an earlier case cannot satisfy the log
        // check of this one.
        LinksWorld w("");
        ClimbingLink& link = MakeLink(w, c.durations);
        EXPECT_EQ(link.ContentError(), c.error);
        EXPECT_TRUE(w.log.Contains(c.error));
        // Broken content leaves no segments at all, not a partial list.
        EXPECT_TRUE(link.GetData().Segments.empty());
    }
}

TEST(ClimbingLinkContent, SegmentsShareTheClimbByTheDurationsOfAllHooksButTheLast) {
    LinksWorld w("");
    // The shares are taken from 1 + 3 = 4, which gives 0.25 and 0.75. Were the last hook's 100
    // counted too, the first share would be below 0.01.
    ClimbingLink& link = MakeLink(w, {1, 3, 100});
    ASSERT_EQ(link.ContentError(), "");
    const auto& segments = link.GetData().Segments;
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_FLOAT_EQ(segments[0].Length, 0.25f);
    EXPECT_FLOAT_EQ(segments[1].Length, 0.75f);
    // Segment i runs from hook i to hook i + 1, so three hooks make two segments while the data
    // keeps all three hooks.
    ExpectNear(segments[0].StartPosition, {0, 0, 0});
    ExpectNear(segments[0].TargetPosition, {0, 1, 0});
    ExpectNear(segments[1].TargetPosition, {0, 2, 0});
    EXPECT_EQ(link.GetData().Hooks.size(), 3u);

    // Stopping sets the link's speed to 0 and resuming sets it back to 1. A climb can be held this
    // way without being ended.
    link.Stop();
    EXPECT_FLOAT_EQ(link.LinkSpeed(), 0);
    link.Resume();
    EXPECT_FLOAT_EQ(link.LinkSpeed(), 1);
}

TEST(ClimbingTraversal, ADisposedClimbNeitherRunsNorBreaksAndIsDisposedOnce) {
    LinksWorld w("");
    auto& ik = w.body->gameObject().AddComponent<AgentClimbingIK>();
    ClimbingLink& link = MakeLink(w, {1, 1});
    // Constructing the climb already takes the body over: it enables the IK, switches the agent
    // off and stops it from moving the transform. This holds before any UpdatePosition.
    AgentLinking::Climbing climbing(*w.agent, ik, *w.animator, *w.body, {}, {});
    EXPECT_TRUE(ik.Enabled);
    EXPECT_FALSE(w.agent->enabled());
    EXPECT_FALSE(w.agent->updatePosition());

    climbing.Dispose();
    // Caught by hand so that the message can be compared. ADD_FAILURE records its failure without
    // throwing, so the handler does not swallow it.
    try {
        climbing.Dispose();
        ADD_FAILURE() << "a second disposal";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Climbing is already disposed");
    }
    engine::CancellationTokenSource source;
    // A disposed climb does not throw at the call. It returns a task that is already faulted, and
    // the error comes out at GetResult.
    auto climb = climbing.UpdatePosition(link.GetData(), source.Token(), [] { return 1.f; });
    ASSERT_TRUE(climb.IsFaulted());
    try {
        climb.GetResult();
        ADD_FAILURE() << "a disposed climb ran";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Climbing is disposed");
    }
    // Break after disposal must do nothing. The agent stays off and the IK on, just as the
    // constructor left them, because a disposed climb no longer has a say over them.
    climbing.Break();
    EXPECT_FALSE(w.agent->enabled()) << "a disposed climb gives nothing back";
    EXPECT_TRUE(ik.Enabled);
}

// A climbing link whose content is broken starts no climb: the agent crosses it by itself and the brain's
// break at its end places the antagonist there, the error in the log.
TEST(ClimbingTraversal, ABrokenLinkIsCrossedByTheAgent) {
    LinksWorld w("");
    // The body has its climbing IK, so a missing component cannot be the reason that no climb
    // starts.
    w.body->gameObject().AddComponent<AgentClimbingIK>();
    engine::Scene& scene = w.scenes.ActiveScene();
    engine::GameObject& wall = scene.CreateGameObject("Wall");
    wall.SetActive(false);
    engine::GameObject& start = scene.CreateGameObject("Bottom", &wall.transform());
    start.transform().SetPosition(LinksWorld::kLinkStart);
    engine::GameObject& end = scene.CreateGameObject("Top", &wall.transform());
    end.transform().SetPosition(LinksWorld::kLinkEnd);
    // The link component alone lets the agent cross the gap. The climb is an addition to it, so
    // the path still works when the hooks are broken.
    auto& offMeshLink = wall.AddComponent<engine::OffMeshLink>();
    offMeshLink.SetStartTransform(&start.transform());
    offMeshLink.SetEndTransform(&end.transform());
    offMeshLink.SetBiDirectional(false);
    auto& link = wall.AddComponent<ClimbingLink>();
    // A single hook is one too few, which makes the content error logged when the wall is
    // activated.
    link.SetHooks({engine::Ref<HookPoint>(MakeHook(scene, "Only", {0, 0, 0}))});
    link.SetPoints(&wall.transform(), &start.transform(), &end.transform());
    wall.SetActive(true);
    // Baked after the wall is active and its ends are placed, since the bake works from the scene
    // as it stands.
    engine::NavMesh::Bake(scene);

    w.WalkAcross();
    ASSERT_TRUE(w.StepUntil([&] { return w.Current() == links_test::EnemyState::Linking; }, 5));
    // A climb switches the agent off in its constructor. An agent still enabled while linking
    // therefore shows that none was created.
    EXPECT_TRUE(w.agent->enabled()) << "nothing switched the agent off";
    EXPECT_TRUE(w.log.Contains("Wall: ClimbingLink._hooks: needs at least two hooks, has 1"));
    ASSERT_TRUE(w.StepUntil([&] { return w.Current() != links_test::EnemyState::Linking; }, 5));
    // After the crossing the brain goes back to walking to its point, with the antagonist within
    // 0.3 of the link's end. The broken link costs the climb but does not leave it stuck.
    EXPECT_EQ(w.Current(), links_test::EnemyState::MoveToPoint);
    EXPECT_LT(w.DistanceTo(LinksWorld::kLinkEnd), 0.3f);
}

}  // namespace climbing_test
