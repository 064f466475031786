/*
 * Pins down the numeric conventions of the engine's math: handedness, Euler order, angle wrapping,
 * rounding, cut-off lengths, damping, matrices and animation curves. Most tests are tables of
 * named cases run by one loop, with the name in the failure message, so a new rule usually means a
 * new row. Rotations are judged by where they send the axes or through SameRotation, because
 * different angles or opposite quaternion signs can describe the same turn. Expected values can be
 * worked out by hand, and the tolerances allow for float rounding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Math.h"

using namespace engine;

namespace {

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    // The tolerance applies to the length of the difference, not to each component. A NaN distance
    // fails the comparison and is reported as a mismatch.
    if (Vector::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Vector::ToString(actual) << " != " << Vector::ToString(expected);
}

// Same rotation (q and -q are the same one).
::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b) {
    // For unit quaternions the dot product is the cosine of half the angle between the rotations,
    // and the outer fabs accepts both signs. The limit of 1e-5 lets through about half a degree:
    // cos(0.0045) is about 1 - 1e-5, and twice 0.0045 rad is 0.51 degrees.
    if (std::fabs(std::fabs(Rotation::Dot(a, b)) - 1.0f) < 1e-5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "angle " << Rotation::Angle(a, b);
}

}  // namespace

// Left-handed, Y up, +Z forward; Euler applies Z, then X, then Y.
TEST(MathConventions, RotationsTurnTheAxesAsTheEngineDoes) {
    struct Case {
        const char* name;
        Quaternion rotation;
        Vector3 input;
        Vector3 expected;
    };
    // Each row turns one axis and names where it must land. A single axis leaves the roll about it
    // open, so the look rotations are also checked on a second axis or against a full rotation
    // further down. Inputs such as (0, 5, 0) and (0, 0, -3) show that axes and directions need not
    // have unit length.
    const std::vector<Case> cases = {
        {"yaw 90 turns forward to right", Rotation::Euler(0, 90, 0), Vectors::forward, Vectors::right},
        {"pitch 90 turns forward to down", Rotation::Euler(90, 0, 0), Vectors::forward, Vectors::down},
        {"roll 90 turns right to up", Rotation::Euler(0, 0, 90), Vectors::right, Vectors::up},
        // Z: right->up, X: up->forward, Y: forward->right. Any other order gives another answer.
        {"Z-X-Y order, right", Rotation::Euler(90, 90, 90), Vectors::right, Vectors::right},
        // Z: up->left, X: left stays, Y: left->forward.
        {"Z-X-Y order, up", Rotation::Euler(90, 90, 90), Vectors::up, Vectors::forward},
        {"vector overload", Rotation::Euler(Vector3(0, -90, 0)), Vectors::forward, Vectors::left},
        {"angle-axis about up", Rotation::AngleAxis(90, Vector3(0, 5, 0)), Vectors::forward, Vectors::right},
        {"look right: forward", Rotation::LookRotation(Vectors::right), Vectors::forward, Vectors::right},
        {"look right: up stays", Rotation::LookRotation(Vectors::right), Vectors::up, Vectors::up},
        {"look up with back as up: forward", Rotation::LookRotation(Vectors::up, Vectors::back),
         Vectors::forward, Vectors::up},
        {"look up with back as up: up", Rotation::LookRotation(Vectors::up, Vectors::back), Vectors::up,
         Vectors::back},
        {"look along up with the default up", Rotation::LookRotation(Vectors::up), Vectors::forward,
         Vectors::up},
        {"look with unnormalised input", Rotation::LookRotation(Vector3(0, 0, -3), Vector3(0, 2, 0)),
         Vectors::right, Vectors::left},
        {"look at zero is identity", Rotation::LookRotation(Vectors::zero), Vectors::forward,
         Vectors::forward},
        {"from-to", Rotation::FromToRotation(Vectors::forward, Vectors::up), Vectors::forward, Vectors::up},
        {"from-to opposite", Rotation::FromToRotation(Vectors::forward, Vectors::back), Vectors::forward,
         Vectors::back},
        {"inverse undoes", Rotation::Inverse(Rotation::Euler(0, 90, 0)), Vectors::right, Vectors::forward},
        {"product applies the right factor first", Rotation::Euler(0, 90, 0) * Rotation::Euler(90, 0, 0),
         Vectors::forward, Vectors::down},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Rotation::Rotate(c.rotation, c.input), c.expected)) << c.name;
    }

    EXPECT_TRUE(SameRotation(Rotation::LookRotation(Vectors::right), Rotation::Euler(0, 90, 0)));
    // Pitch +90 turns forward to down, so looking up is pitch -90.
    EXPECT_TRUE(SameRotation(Rotation::LookRotation(Vectors::up, Vectors::back), Rotation::Euler(-90, 0, 0)));
    // With `up` along `forward` there is no roll to keep: the shortest turn from +Z.
    EXPECT_TRUE(SameRotation(Rotation::LookRotation(Vectors::up), Rotation::Euler(-90, 0, 0)));
    // The given up is parallel to the view direction whatever its length, so it cannot fix the
    // roll and the shortest turn, a yaw of 90, is expected.
    EXPECT_TRUE(
        SameRotation(Rotation::LookRotation(Vectors::right, Vector3(2, 0, 0)), Rotation::Euler(0, 90, 0)));
}

// Angles come back in the half-open range from 0 up to but not including 360, so -30 reads as 330
// and 370 as 10. Several angle triples can mean the same rotation, so the table uses inputs whose
// read-back triple is known, and the loop after it compares rotations instead.
TEST(MathConventions, EulerAnglesReadBackInto0To360) {
    struct Case {
        Vector3 input, expected;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}},     {{-30, 200, 45}, {330, 200, 45}}, {{10, -20, 370}, {10, 340, 10}},
        {{90, 30, 0}, {90, 30, 0}},  // gimbal lock: all of the turn about Y reads back as yaw
        {{-90, 0, 0}, {270, 0, 0}}, {{0, -0.00001f, 0}, {0, 0, 0}},  // rounds to 360 in float, which reads
                                                                     // back as 0
    };
    for (const auto& c : cases) {
        Vector3 angles = Rotation::EulerAngles(Rotation::Euler(c.input));
        EXPECT_TRUE(Near(angles, c.expected, 2e-3f)) << Vector::ToString(c.input);
        for (int i = 0; i < 3; ++i) {
            // Near alone would accept -0.00001 where 0 is expected, since that is within its
            // tolerance. These two checks hold the range exactly.
            EXPECT_GE(angles[i], 0.0f);
            EXPECT_LT(angles[i], 360.0f);
        }
    }
    // Outside the -90..90 pitch range the angles change but the rotation must not.
    for (Vector3 input : {Vector3(120, 10, 20), Vector3(-170, 300, -45), Vector3(89.9f, 45, 10)}) {
        // Pitch 120 with yaw 10 and roll 20 is the same rotation as (60, 190, 200), so comparing
        // the angles themselves would fail on a correct answer.
        Quaternion q = Rotation::Euler(input);
        EXPECT_TRUE(SameRotation(Rotation::Euler(Rotation::EulerAngles(q)), q)) << Vector::ToString(input);
    }
}

TEST(MathConventions, ScalarAndAngleHelpers) {
    struct Case {
        const char* name;
        float actual, expected;
    };
    // Worked rows: 910 degrees is 190 after two full turns, and the short way there is -170.
    // Halfway from 350 to 10 is 350 + 10 = 360, which LerpAngle does not wrap to 0. Repeat of
    // -1e-6 gives 0 because 360 - 1e-6 rounds to 360 in a float, and the result must stay below
    // the length. Ties round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The two 1e-8
    // vectors are really 90 degrees apart but count as having no direction.
    const std::vector<Case> cases = {
        {"DeltaAngle wraps forward", Mathf::DeltaAngle(350, 10), 20},
        {"DeltaAngle wraps back", Mathf::DeltaAngle(10, 350), -20},
        {"DeltaAngle over many turns", Mathf::DeltaAngle(0, 720 + 190), -170},
        {"LerpAngle takes the short way", Mathf::LerpAngle(350, 10, 0.5f), 360},
        {"MoveTowardsAngle stops at the target", Mathf::MoveTowardsAngle(350, 10, 30), 10},
        {"Repeat of a negative", Mathf::Repeat(-1, 3), 2},
        {"Repeat of a tiny negative stays below length", Mathf::Repeat(-1e-6f, 360), 0},
        {"PingPong", Mathf::PingPong(3.5f, 2), 0.5f},
        {"RoundToInt 2.5", static_cast<float>(Mathf::RoundToInt(2.5f)), 2},
        {"RoundToInt 3.5", static_cast<float>(Mathf::RoundToInt(3.5f)), 4},
        {"RoundToInt -2.5", static_cast<float>(Mathf::RoundToInt(-2.5f)), -2},
        {"RoundToInt 2.6", static_cast<float>(Mathf::RoundToInt(2.6f)), 3},
        {"Round 0.5", Mathf::Round(0.5f), 0},
        {"Round -1.5", Mathf::Round(-1.5f), -2},
        {"Lerp clamps t", Mathf::Lerp(0, 10, 2), 10},
        {"InverseLerp of equal ends", Mathf::InverseLerp(3, 3, 5), 0},
        {"MoveTowards", Mathf::MoveTowards(0, -10, 4), -4},
        {"Sign of zero", Mathf::Sign(0), 1},
        {"Vector angle", Vector::Angle(Vectors::forward, Vectors::back), 180},
        {"Vector angle of a zero vector", Vector::Angle(Vectors::zero, Vectors::up), 0},
        {"Vector angle below the cut-off", Vector::Angle(Vector3(1e-8f, 0, 0), Vector3(0, 1e-8f, 0)), 0},
        {"SignedAngle, forward to right about up",
         Vector::SignedAngle(Vectors::forward, Vectors::right, Vectors::up), 90},
        {"SignedAngle, same turn about down",
         Vector::SignedAngle(Vectors::forward, Vectors::right, Vectors::down), -90},
        {"Quaternion angle", Rotation::Angle(Rotation::identity, Rotation::Euler(0, 0, 120)), 120},
        {"RotateTowards steps by the limit",
         Rotation::Angle(Rotation::identity,
                         Rotation::RotateTowards(Rotation::identity, Rotation::Euler(0, 90, 0), 30)),
         30},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.actual, c.expected, 1e-3f) << c.name;
    }
    // 1 + 1e-7 rounds to the next float after 1, about 1.00000012, so this pair differs by the
    // smallest possible step.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(Mathf, ClampThrowsWhenMinIsAboveMax) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    // Equal bounds are a valid range of one value; only min above max throws, for floats and ints
    // alike.
    EXPECT_EQ(Mathf::Clamp(2.0f, 2.0f, 2.0f), 2.0f);
    EXPECT_THROW(Mathf::Clamp(1.0f, 3.0f, 2.0f), ArgumentException);
    EXPECT_THROW(Mathf::Clamp(1, 3, 2), ArgumentException);
}

TEST(Vector, CutOffsAndText) {
    // A length of 1e-5 already counts as zero, while 2e-5 is normalised to a full unit vector.
    // Code that divides by a length relies on short vectors giving zero and not a huge or NaN
    // result.
    EXPECT_EQ(Vector::Normalized(Vector3(1e-5f, 0, 0)), Vectors::zero);
    EXPECT_TRUE(Near(Vector::Normalized(Vector3(2e-5f, 0, 0)), Vectors::right, 1e-6f));
    EXPECT_TRUE(Near(Vector::Normalized(Vector3(0, 3, 4)), Vector3(0, 0.6f, 0.8f), 1e-6f));

    EXPECT_TRUE(Vector::Equal(Vectors::zero, Vector3(9e-6f, 0, 0)));     // squared 8.1e-11
    EXPECT_FALSE(Vector::Equal(Vectors::zero, Vector3(1.1e-5f, 0, 0)));  // squared 1.21e-10

    // The plane's normal has length 5, so the projection has to allow for that. Removing the part
    // along Y from (1, 2, 3) leaves (1, 0, 3).
    EXPECT_TRUE(Near(Vector::ProjectOnPlane(Vector3(1, 2, 3), Vector3(0, 5, 0)), Vector3(1, 0, 3)));
    // (0, 3, 4) has length 5 and is scaled by 1/5, which keeps its direction.
    EXPECT_TRUE(Near(Vector::ClampMagnitude(Vector3(0, 3, 4), 1), Vector3(0, 0.6f, 0.8f)));
    EXPECT_TRUE(Near(Vector::MoveTowards(Vectors::zero, Vector3(10, 0, 0), 4), Vector3(4, 0, 0)));

    EXPECT_EQ(Vector::ToString(Vector3(1, 2.5f, -3)), "(1.00, 2.50, -3.00)");
    // Exact ties round away from zero; the sign of a value that rounds to zero stays.
    EXPECT_EQ(Format("at {0}", Vector3(0.125f, -0.375f, -0.001f)), "at (0.13, -0.38, -0.00)");
}

// SmoothDamp carries its state in the velocity argument, which each call reads and updates, so the
// same variable has to be passed from frame to frame and reset between separate runs. The loops
// check every frame and not just the end, because an overshoot that swings back would still finish
// on the target.
TEST(SmoothDamp, ConvergesWithoutOvershoot) {
    const float dt = 1.0f / 60.0f;
    // Already heading for the target fast enough that an undamped step would fly past it.
    float value = 0, velocity = 80, previous = 0;
    // 300 frames of 1/60 s are 5 seconds, many times the smoothing time of 0.3.
    for (int frame = 0; frame < 300; ++frame) {
        value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, INFINITY, dt);
        ASSERT_GE(value, previous) << frame;
        ASSERT_LE(value, 10.0f) << frame;
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    // The speed limit holds from the first frame.
    value = 0, velocity = 0;
    for (int frame = 0; frame < 10; ++frame) {
        float next = Mathf::SmoothDamp(value, 100, velocity, 0.1f, 5, dt);
        // At speed 5 one frame may cover 5/60, about 0.083, however far away the target is. The
        // factor 1.01 leaves room for rounding.
        ASSERT_LE(next - value, 5 * dt * 1.01f) << frame;
        value = next;
    }

    // Already at the target with no time passing: stays put with a finite velocity.
    velocity = 0;
    // With dt at 0, a velocity worked out as movement divided by time would be 0/0, a NaN that
    // would spoil every later frame.
    EXPECT_EQ(Mathf::SmoothDamp(10, 10, velocity, 0.3f, INFINITY, 0), 10.0f);
    EXPECT_EQ(velocity, 0.0f);

    // The starting speed is 8 times the goal vector, so the motion heads straight for the goal,
    // which is 13 units away, at 104 units per second.
    Vector3 position = Vectors::zero, speed(24, -32, 96);
    const Vector3 goal(3, -4, 12);
    float remaining = Vector::Distance(position, goal);
    for (int frame = 0; frame < 300; ++frame) {
        position = Vector::SmoothDamp(position, goal, speed, 0.3f, INFINITY, dt);
        float now = Vector::Distance(position, goal);
        ASSERT_LE(now, remaining + 1e-5f) << frame;
        // The dot product turns negative once the position crosses the plane through the goal at
        // right angles to its direction, which the distance check alone could miss in a single
        // large step.
        ASSERT_GE(Vector::Dot(goal - position, goal), -1e-4f) << frame;  // never past the goal
        remaining = now;
    }
    EXPECT_TRUE(Near(position, goal, 1e-3f));
}

// A point is scaled, then rotated, then moved: (0, 0, 1) becomes (0, 0, 2), the yaw of 90 makes it
// (2, 0, 0), and adding (1, 2, 3) gives (3, 2, 3). A vector skips the move, and the inverse leads
// the point back.
TEST(Matrix, TrsMapsPointsAndInverts) {
    Matrix4x4 m = Matrix::TRS(Vector3(1, 2, 3), Rotation::Euler(0, 90, 0), Vector3(2, 2, 2));
    EXPECT_TRUE(Near(Matrix::MultiplyPoint(m, Vectors::forward), Vector3(3, 2, 3)));
    EXPECT_TRUE(Near(Matrix::MultiplyVector(m, Vectors::forward), Vector3(2, 0, 0)));
    EXPECT_TRUE(Near(Matrix::MultiplyPoint(Matrix::Inverse(m), Vector3(3, 2, 3)), Vectors::forward));
}

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndClamps) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 10);
    // Keys out of order; zero tangents give a smoothstep, tangents 4/-4 a hump peaking at 1.
    const AnimationCurve ease({Keyframe{1, 1, 0, 0}, Keyframe{0, 0, 0, 0}});
    // A key holds time, value, incoming tangent and outgoing tangent. At the middle of a unit
    // segment each tangent weighs 1/8 with opposite signs, so 4 and -4 give 0.5 + 0.5 = 1.
    const AnimationCurve hump({Keyframe{0, 0, 0, 4}, Keyframe{1, 0, -4, 0}});
    // An infinite outgoing tangent makes a step: the value 1 holds until the next key's time,
    // where it jumps to 5.
    const AnimationCurve step({Keyframe{0, 1, 0, INFINITY}, Keyframe{1, 5, 0, 0}});
    struct Case {
        const char* name;
        // A reference, so the curves have to be declared before the table and live as long as it
        // does.
        const AnimationCurve& curve;
        float time, expected;
    };
    const AnimationCurve empty;
    const AnimationCurve flat = AnimationCurve::Constant(0, 1, 3);
    const AnimationCurve single = AnimationCurve::Linear(1, 7, 1, 9);
    // At a quarter the smoothstep gives 3 * 0.0625 - 2 * 0.015625 = 0.15625. Without keys the
    // result is 0, and a line whose two ends share a time keeps just the first value, 7.
    const std::vector<Case> cases = {
        {"linear middle", line, 1, 5},     {"linear quarter", line, 0.5f, 2.5f},
        {"clamped before", line, -1, 0},   {"clamped after", line, 3, 10},
        {"ease middle", ease, 0.5f, 0.5f}, {"ease quarter", ease, 0.25f, 0.15625f},
        {"tangents shape", hump, 0.5f, 1}, {"stepped key holds", step, 0.99f, 1},
        {"at the last key", step, 1, 5},   {"constant", flat, 0.7f, 3},
        {"no keys", empty, 1, 0},          {"equal times give one key", single, 5, 7},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
    }

    AnimationCurve built;
    built.AddKey({2, 20, 0, 0});
    // AddKey returns the key's index in time order. Time 1 goes in front of the existing key at 2,
    // hence 0.
    EXPECT_EQ(built.AddKey({1, 10, 0, 0}), 0);
    EXPECT_EQ(built.length(), 2);
    EXPECT_NEAR(built.Evaluate(1.5f), 15, 1e-5f);
}

// The keyed span runs from 1 to 3 (0 to 10, straight); each mode is read before, inside and past it.
TEST(AnimationCurve, WrapModesRepeatOrMirrorTheKeyedSpan) {
    struct Case {
        CurveWrapMode mode;
        float time, expected;
    };
    // The span is 2 long. Loop at 10.5 is 9.5 past the start, 1.5 after whole spans, so it reads
    // time 2.5 and gives 7.5. PingPong repeats after 4: at 6.5 the offset 5.5 becomes 1.5, again
    // 7.5, and at -2 the offset -3 becomes 1, giving 5. Loop at exactly 3 reads the last key and
    // does not jump back to 0.
    const std::vector<Case> cases = {
        {CurveWrapMode::Clamp, -4, 0},         {CurveWrapMode::Clamp, 2, 5},
        {CurveWrapMode::Clamp, 9, 10},         {CurveWrapMode::Loop, 0.5f, 7.5f},
        {CurveWrapMode::Loop, -3, 0},          {CurveWrapMode::Loop, 1.5f, 2.5f},
        {CurveWrapMode::Loop, 3, 10},          {CurveWrapMode::Loop, 3.5f, 2.5f},
        {CurveWrapMode::Loop, 10.5f, 7.5f},    {CurveWrapMode::PingPong, 0.5f, 2.5f},
        {CurveWrapMode::PingPong, -1, 10},     {CurveWrapMode::PingPong, -2, 5},
        {CurveWrapMode::PingPong, 2.5f, 7.5f}, {CurveWrapMode::PingPong, 3.5f, 7.5f},
        {CurveWrapMode::PingPong, 5, 0},       {CurveWrapMode::PingPong, 6.5f, 7.5f},
        {CurveWrapMode::PingPong, 21, 0},
    };
    for (const auto& c : cases) {
        AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 10);
        // Both sides get the mode because the table has times before and after the keys.
        curve.SetPreWrapMode(c.mode);
        curve.SetPostWrapMode(c.mode);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-4f) << EnumName(c.mode) << " at " << c.time;
    }

    // Each side follows its own mode, and the wrapped time keeps the keys' shape (here a smoothstep).
    AnimationCurve ease({Keyframe{0, 0, 0, 0}, Keyframe{1, 1, 0, 0}});
    ease.SetPostWrapMode(CurveWrapMode::Loop);
    // Only the post mode has been set so far, so a time before the keys still clamps to the first
    // value.
    EXPECT_NEAR(ease.Evaluate(-5), 0, 1e-6f);
    // 4.25 wraps to 0.25, where the smoothstep is 0.15625. PingPong mirrors -0.25 to the same time
    // below.
    EXPECT_NEAR(ease.Evaluate(4.25f), 0.15625f, 1e-4f);
    ease.SetPreWrapMode(CurveWrapMode::PingPong);
    EXPECT_NEAR(ease.Evaluate(-0.25f), 0.15625f, 1e-4f);
    EXPECT_EQ(ease.preWrapMode(), CurveWrapMode::PingPong);
    EXPECT_EQ(AnimationCurve().postWrapMode(), CurveWrapMode::Clamp);
}

// Covers times that have no place within a repeat: infinities stop at the value of the nearer end,
// NaN stays NaN, and a single key gives its value everywhere because a remainder by a span of 0
// would be NaN.
TEST(AnimationCurve, TimesWithoutAPhaseHoldOrPropagate) {
    AnimationCurve line = AnimationCurve::Linear(0, 2, 1, 4);
    AnimationCurve single({Keyframe{1, 7, 0, 0}});
    for (CurveWrapMode mode : {CurveWrapMode::Loop, CurveWrapMode::PingPong}) {
        // Adds the mode to failure messages, which the plain checks in this loop would not show.
        SCOPED_TRACE(EnumName(mode));
        line.SetPreWrapMode(mode);
        line.SetPostWrapMode(mode);
        single.SetPreWrapMode(mode);
        single.SetPostWrapMode(mode);
        EXPECT_EQ(line.Evaluate(INFINITY), 4);
        EXPECT_EQ(line.Evaluate(-INFINITY), 2);
        EXPECT_TRUE(std::isnan(line.Evaluate(NAN)));
        EXPECT_EQ(single.Evaluate(-3), 7);  // no span to repeat
        EXPECT_EQ(single.Evaluate(8), 7);
    }
    // A curve left in the default clamp mode passes NaN on too, instead of picking one of its
    // ends.
    EXPECT_TRUE(std::isnan(AnimationCurve::Linear(0, 0, 1, 1).Evaluate(NAN)));

    // Wrap arithmetic that overflows a float ends on a key rather than past the last one.
    AnimationCurve far = AnimationCurve::Linear(-3e38f, 0, -2e38f, 1);
    far.SetPostWrapMode(CurveWrapMode::Loop);
    // The offset from the first key is 3e38 + 3e38 = 6e38, above the largest float of about
    // 3.4e38, so it becomes infinite. The last key's value is expected.
    EXPECT_EQ(far.Evaluate(3e38f), 1);
    AnimationCurve wide = AnimationCurve::Linear(-1.7e38f, 0, 1.7e38f, 1);
    // The span of 3.4e38 just fits in a float, but the ping-pong period of twice that does not.
    // The check asks for a result that is not NaN and leaves the value open.
    wide.SetPreWrapMode(CurveWrapMode::PingPong);
    EXPECT_FALSE(std::isnan(wide.Evaluate(-3.3e38f)));

    EXPECT_EQ(TryParseCurveWrapMode("PingPong"), CurveWrapMode::PingPong);
    EXPECT_EQ(TryParseCurveWrapMode("loop"), std::nullopt);
}
