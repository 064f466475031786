/*
 * Drives the path, transform and scale movers on one target in a stepped world and compares the
 * pose halfway, at the end and after an interruption. A mover call starts tweens and returns a
 * task; stepping the world advances them, while a stop, a skip, a replacement or a cancelled token
 * completes the task at once, without a further step. The tests therefore check both the task and
 * the transform, and often step on afterwards to show that nothing still moves the target. Points
 * made with the To helper use linear easing, so half the time means half the way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/async/Async.h"
#include "engine/math/Math.h"
#include "game/core/movement/PathMovement.h"
#include "game/core/movement/TransformMovement.h"
#include "game/core/movement/TransformScale.h"
#include "support/World.h"

using engine::Ease;
using engine::Quaternion;
using engine::Vector3;
using MainGame::Presentation::PathMovement;
using MainGame::Presentation::TransformMovement;
using MainGame::Presentation::TransformScale;
using Utils::Transformation::TransformPoint;
using Utils::Transformation::TweenPoint;

namespace {

// Compares each axis on its own and prints the whole actual vector on failure. Checks made in
// mid-movement pass a wider tolerance, because the frame may not land exactly on the wanted time.
void ExpectNearVector(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << engine::Vector::ToString(actual);
    EXPECT_NEAR(actual.y, expected.y, tolerance) << engine::Vector::ToString(actual);
    EXPECT_NEAR(actual.z, expected.z, tolerance) << engine::Vector::ToString(actual);
}

// The yaw of a rotation in -180..180.
float Yaw(const Quaternion& rotation) {
    float yaw = engine::Rotation::EulerAngles(rotation).y;
    // Euler angles can come back as 190 for a yaw of -170; taking 360 off angles above 180 gives
    // the signed form the expectations use.
    return yaw > 180 ? yaw - 360 : yaw;
}

// Builds a path point with linear easing, in world space and one second long unless told
// otherwise.
TweenPoint To(const Vector3& position, float yaw = 0, bool isLocal = false, float duration = 1) {
    return TweenPoint(position, engine::Rotation::Euler(0, yaw, 0), isLocal, duration, Ease::Linear);
}

// The target's reference is initialised from world, so world has to be declared first. The
// reference is of no use once a test destroys the object.
struct MoversTest : ::testing::Test {
    hush_test::World world;
    engine::Transform& target = world.Scene().CreateGameObject("Target").transform();
};

TEST_F(MoversTest, PathPlaysItsPointsInTurnAndCallsBackOnce) {
    PathMovement movement;
    int completed = 0;
    auto move = movement.Move(target, [&] { ++completed; }, {To({2, 0, 0}, 90), To({2, 0, 4}, 90)});
    world.StepSeconds(1.0);
    ExpectNearVector(target.position(), {2, 0, 0});
    EXPECT_NEAR(Yaw(target.rotation()), 90, 0.1f);
    // At 1.5 s the second segment is half done: z is half of 4 while x stays at 2. Starting from
    // the original pose would give x 1 instead.
    world.StepSeconds(0.5);
    ExpectNearVector(target.position(), {2, 0, 2}, 0.1f);  // the second segment starts where the first ended
    EXPECT_FALSE(move.IsCompleted());
    // The total of 2.1 s lies just past the two one-second segments, so the callback must have run
    // by now, once for the whole path and not once per point.
    world.StepSeconds(0.6);
    ASSERT_TRUE(move.IsCompleted());
    move.GetResult();
    EXPECT_EQ(completed, 1);
    ExpectNearVector(target.position(), {2, 0, 4});
    EXPECT_FALSE(movement.IsMoving());
}

TEST_F(MoversTest, NewPathStopAndSkipEndTheRunningPath) {
    PathMovement movement;
    int firstDone = 0;
    int secondDone = 0;
    auto first = movement.Move(target, [&] { ++firstDone; }, {To({4, 0, 0})});
    world.StepSeconds(0.5);
    // The target is already near x 2, so the new path has almost no way to go. A jump in the next
    // step would mean that it started from the old path's beginning.
    auto second = movement.Move(target, [&] { ++secondDone; }, {To({2, 0, 0})});
    // Checked before the world steps again: starting a path ends the running one inside the Move
    // call itself.
    EXPECT_TRUE(first.IsCompleted());  // ends normally, without its callback
    first.GetResult();
    EXPECT_EQ(firstDone, 0);
    const Vector3 stoppedAt = target.position();
    EXPECT_NEAR(stoppedAt.x, 2, 0.1f);
    world.Step();
    EXPECT_NEAR(target.position().x, stoppedAt.x, 0.05f);  // starts from the current pose

    // Skip: the end at once and the callback once.
    movement.Skip();
    ASSERT_TRUE(second.IsCompleted());
    second.GetResult();
    EXPECT_EQ(secondDone, 1);
    ExpectNearVector(target.position(), {2, 0, 0});
    movement.Skip();  // nothing runs: nothing
    EXPECT_EQ(secondDone, 1);

    // Stop: where it is, no callback.
    int thirdDone = 0;
    auto third = movement.Move(target, [&] { ++thirdDone; }, {To({2, 0, 10})});
    world.StepSeconds(0.5);
    movement.Stop();
    ASSERT_TRUE(third.IsCompleted());
    EXPECT_EQ(thirdDone, 0);
    EXPECT_NEAR(target.position().z, 5, 0.2f);
    // The half second left of the path, and more, passes here; the target must stay at z 5, where
    // Stop left it, and not reach 10.
    world.StepSeconds(1);
    EXPECT_NEAR(target.position().z, 5, 0.2f);
}

TEST_F(MoversTest, LocalPointsMoveInTheParentsSpaceAndScaleIsAlwaysLocal) {
    auto& parent = world.Scene().CreateGameObject("Parent").transform();
    parent.SetPosition({10, 0, 0});
    parent.SetLocalScale({2, 2, 2});
    target.SetParent(&parent, false);

    struct Case {
        bool isLocal;
        Vector3 position;
    };
    for (const Case& c : {Case{true, {11, 0, 0}}, Case{false, {1, 0, 0}}}) {
        SCOPED_TRACE(c.isLocal ? "local" : "world");
        // Both rounds use the same target, so its local pose and scale are put back before each.
        target.SetLocalPosition({0, 0, 0});
        target.SetLocalScale({1, 1, 1});
        PathMovement movement;
        // The same numbers are read in two spaces. As a world point, x 0.5 needs a local x of (0.5
        // - 10) / 2 = -4.75 under this parent.
        const TransformPoint point({0.5f, 0, 0}, engine::Rotation::identity, {3, 3, 3}, c.isLocal);
        auto move = movement.MoveAll(target, TweenPoint(point, 0.5f, Ease::Linear), nullptr);
        world.StepSeconds(0.6);
        ASSERT_TRUE(move.IsCompleted());
        // A local half unit under a parent at x 10 scaled 2 lands at 11; the world point is taken as is.
        ExpectNearVector(target.position(), c.isLocal ? Vector3{11, 0, 0} : Vector3{0.5f, 0, 0});
        // Scale 3 is expected in both rounds: the parent's scale of 2 is not divided out, even for
        // a point given in world space.
        ExpectNearVector(target.localScale(), {3, 3, 3});
    }
}

TEST_F(MoversTest, RotationFormsTakeTheirOwnWayRound) {
    // From yaw 170 to yaw -170: the quaternion turns the short way through 180, the signed angles the long
    // way through 0, the per-axis fast form (from 0..360 angles) the short way through 180.
    struct Case {
        const char* name;
        float halfwayYaw;
    };
    // The three forms end at the same yaw, so only the halfway value tells them apart. The short
    // way covers 20 degrees and passes 180; from 170 down to -170 in signed angles covers 340 and
    // passes 0.
    for (const Case& c : {Case{"quaternion", 180}, Case{"negative", 0}, Case{"fast", 180}}) {
        SCOPED_TRACE(c.name);
        target.SetLocalRotation(engine::Rotation::Euler(0, 170, 0));
        PathMovement movement;
        const TweenPoint point = To({0, 0, 0}, -170, true, 1);
        engine::Task<> move;
        if (std::string(c.name) == "quaternion") move = movement.Move(target, {point});
        if (std::string(c.name) == "negative") move = movement.MoveNegativeAngles(target, point, nullptr);
        if (std::string(c.name) == "fast") move = movement.MoveAll(target, point, nullptr);
        world.StepSeconds(0.5);
        // Near the half turn the yaw may read as 179 or as -179, so the sizes are compared without
        // their signs.
        EXPECT_NEAR(std::abs(Yaw(target.localRotation())), std::abs(c.halfwayYaw), 2.0f);
        world.StepSeconds(0.6);
        ASSERT_TRUE(move.IsCompleted());
        EXPECT_NEAR(Yaw(target.localRotation()), -170, 0.1f);
    }
}

TEST_F(MoversTest, PathScalesAndMovesPositionOnly) {
    // A starting yaw that differs from the point's 90 shows whether the rotation was left alone.
    target.SetRotation(engine::Rotation::Euler(0, 45, 0));
    PathMovement movement;
    auto moved = movement.MoveTransformOnly(target, {To({0, 3, 0}, 90, false, 0.2f)});
    world.StepSeconds(0.3);
    ASSERT_TRUE(moved.IsCompleted());
    ExpectNearVector(target.position(), {0, 3, 0});
    EXPECT_NEAR(Yaw(target.rotation()), 45, 0.1f);

    // The position of 9, 9, 9 is there to be ignored: Scale may take only the size from the point.
    const TransformPoint big({9, 9, 9}, engine::Rotation::identity, {2, 2, 2}, false);
    auto scaled = movement.Scale(target, TweenPoint(big, 0.2f, Ease::Linear));
    world.StepSeconds(0.3);
    ASSERT_TRUE(scaled.IsCompleted());
    ExpectNearVector(target.localScale(), {2, 2, 2});
    ExpectNearVector(target.position(), {0, 3, 0});
}

TEST_F(MoversTest, DestroyingTheTargetEndsThePath) {
    PathMovement movement;
    auto move = movement.Move(target, {To({5, 0, 0})});
    // The path is still running when its target goes. The task has to complete all the same, or
    // code awaiting it would never continue. The target must not be read after this.
    engine::Destroy(target.gameObject());
    world.Step(2);
    EXPECT_TRUE(move.IsCompleted());
}

TEST_F(MoversTest, TransformMovementWithoutDurationSetsThePoseAtOnce) {
    auto& parent = world.Scene().CreateGameObject("Parent").transform();
    parent.SetPosition({0, 5, 0});
    target.SetParent(&parent, false);
    TransformMovement movement(target);
    const Quaternion turned = engine::Rotation::Euler(0, 90, 0);

    // With a duration of 0 the pose is set inside the call and the task is already complete on
    // return, so this test never steps the world. The parent stands at y 5, yet the result is
    // exactly 1, 0, 0, as the position is taken in world space.
    auto world6 = movement.SimpleMove(0, {1, 0, 0}, turned, {2, 2, 2}, Ease::Linear);
    EXPECT_TRUE(world6.IsCompleted());
    ExpectNearVector(target.position(), {1, 0, 0});
    ExpectNearVector(target.localScale(), {2, 2, 2});
    EXPECT_NEAR(Yaw(target.rotation()), 90, 0.01f);

    auto world5 = movement.SimpleMove(0, {3, 0, 0}, engine::Rotation::identity, Ease::Linear);
    EXPECT_TRUE(world5.IsCompleted());
    ExpectNearVector(target.position(), {3, 0, 0});
    // The form without a scale argument must keep the size of 2 set by the call before it.
    ExpectNearVector(target.localScale(), {2, 2, 2});

    auto local = movement.LocalMove(0, {1, 0, 0}, turned, Ease::Linear);
    EXPECT_TRUE(local.IsCompleted());
    // The local point 1, 0, 0 is placed under the parent at y 5, which gives 1, 5, 0 in the world.
    ExpectNearVector(target.position(), {1, 5, 0});
}

TEST_F(MoversTest, TransformMovementTweensAndACancelledTokenStopsItWhereItIs) {
    TransformMovement movement(target);
    auto move = movement.SimpleMove(1, {4, 0, 0}, engine::Rotation::Euler(0, 90, 0), {3, 3, 3}, Ease::Linear);
    world.StepSeconds(1.1);
    ASSERT_TRUE(move.IsCompleted());
    ExpectNearVector(target.position(), {4, 0, 0});
    ExpectNearVector(target.localScale(), {3, 3, 3});

    engine::CancellationTokenSource source;
    auto cancelled =
        movement.SimpleMove(1, {0, 0, 0}, engine::Rotation::identity, Ease::Linear, source.Token());
    world.StepSeconds(0.5);
    // Half of the way from x 4 to 0 is done, so the target stands near 2. Cancelling completes the
    // task within this call, before another step.
    source.Cancel();
    ASSERT_TRUE(cancelled.IsCompleted());
    cancelled.GetResult();  // ends normally
    const Vector3 stoppedAt = target.position();
    EXPECT_NEAR(stoppedAt.x, 2, 0.1f);
    world.StepSeconds(1);
    ExpectNearVector(target.position(), stoppedAt);
    // The tweens themselves must be gone, not just the task that waited for them; one left behind
    // would go on moving the target.
    EXPECT_EQ(engine::TweenManager::Current().ActiveCount(), 0);
}

TEST_F(MoversTest, TransformScaleTweensSkipsTheSameSizeAndStops) {
    TransformScale scale(target);
    auto grow = scale.Scale(1, {2, 2, 2});
    world.StepSeconds(0.5);
    // The same size ends at once but still kills the running scale.
    auto same = scale.Scale(1, target.localScale());
    EXPECT_TRUE(same.IsCompleted());
    EXPECT_TRUE(grow.IsCompleted());
    // Read after the second call, this is the size the killed scale had reached. It must still be
    // the same a second later, when the first scale would have arrived at 2.
    const Vector3 size = target.localScale();
    world.StepSeconds(1);
    ExpectNearVector(target.localScale(), size);

    // A duration of 0 sets the size at once, as with the transform mover.
    auto now = scale.Scale(0, {5, 5, 5});
    EXPECT_TRUE(now.IsCompleted());
    ExpectNearVector(target.localScale(), {5, 5, 5});

    auto shrink = scale.Scale(1, {1, 1, 1});
    world.StepSeconds(0.2);
    // Ends the scale well before its second is over; the task must be complete without another
    // step.
    scale.Stop();
    EXPECT_TRUE(shrink.IsCompleted());
}

}  // namespace
