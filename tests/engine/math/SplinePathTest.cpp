// The smooth path: positions by distance along the curve, the clamp of an open path and the wrap of a
// closed one, orientation along the curve, and the degenerate paths.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/math/Math.h"
#include "engine/math/SplinePath.h"

using namespace engine;

namespace {

::testing::AssertionResult Close(const Vector3& actual, const Vector3& expected, float tolerance) {
    if (Vector::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Vector::ToString(actual) << " != " << Vector::ToString(expected);
}

// A square of side 10 in the XZ plane.
const std::vector<Vector3> kSquare = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};

}  // namespace

TEST(SplinePath, PositionsFollowTheWaypointsByDistance) {
    struct Case {
        const char* name;
        std::vector<Vector3> waypoints;
        bool closed;
        float t;
        Vector3 expected;
        float tolerance;
    };
    const std::vector<Case> cases = {
        {"two points: a line, start", {{0, 0, 0}, {10, 0, 0}}, false, 0, {0, 0, 0}, 1e-4f},
        {"two points: a line, by distance", {{0, 0, 0}, {10, 0, 0}}, false, 0.3f, {3, 0, 0}, 1e-3f},
        {"two points: a line, end", {{0, 0, 0}, {10, 0, 0}}, false, 1, {10, 0, 0}, 1e-4f},
        {"collinear, uneven spacing: by distance, not by waypoint",
         {{0, 0, 0}, {1, 0, 0}, {10, 0, 0}},
         false,
         0.5f,
         {5, 0, 0},
         0.1f},
        {"open: below 0 clamps to the start", kSquare, false, -0.5f, {0, 0, 0}, 1e-4f},
        {"open: above 1 clamps to the end", kSquare, false, 3, {0, 0, 10}, 1e-4f},
        {"open: passes through an inner waypoint",
         {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}},
         false,
         0.5f,
         {5, 0, 0},
         1e-3f},
        {"closed: 1 is the start again", kSquare, true, 1, {0, 0, 0}, 1e-4f},
        {"closed: a quarter is the second corner", kSquare, true, 0.25f, {10, 0, 0}, 1e-3f},
        {"closed: 1.25 wraps to a quarter", kSquare, true, 1.25f, {10, 0, 0}, 1e-3f},
        {"closed: -0.25 wraps to three quarters", kSquare, true, -0.25f, {0, 0, 10}, 1e-3f},
        {"NaN reads as 0", kSquare, false, std::numeric_limits<float>::quiet_NaN(), {0, 0, 0}, 1e-4f},
        {"one waypoint: always there", {{1, 2, 3}}, false, 0.7f, {1, 2, 3}, 1e-6f},
        {"one waypoint, closed", {{1, 2, 3}}, true, 0.7f, {1, 2, 3}, 1e-6f},
        {"no waypoints: the origin", {}, false, 0.5f, {0, 0, 0}, 1e-6f},
        {"repeated waypoints", {{2, 0, 0}, {2, 0, 0}}, false, 0.5f, {2, 0, 0}, 1e-6f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SplinePath path(c.waypoints, c.closed);
        EXPECT_TRUE(Close(path.EvaluatePosition(c.t), c.expected, c.tolerance));
    }
}

TEST(SplinePath, EqualStepsCoverEqualDistancesOnACurve) {
    const SplinePath path(kSquare, false);
    // A rounded open square is longer than its 30 straight units.
    EXPECT_GT(path.Length(), 30.0f);
    EXPECT_LT(path.Length(), 36.0f);
    const int steps = 50;
    const float expectedStep = path.Length() / steps;
    Vector3 previous = path.EvaluatePosition(0);
    for (int i = 1; i <= steps; ++i) {
        const Vector3 next = path.EvaluatePosition(static_cast<float>(i) / steps);
        // Chords are a little shorter than arcs; none stretches or shrinks.
        EXPECT_NEAR(Vector::Distance(previous, next), expectedStep, expectedStep * 0.02f) << "step " << i;
        previous = next;
    }
}

TEST(SplinePath, NormalizeClampsAnOpenPathAndWrapsAClosedOne) {
    const SplinePath open(kSquare, false);
    const SplinePath closed(kSquare, true);
    struct Case {
        float t, open, closed;
    };
    const Case cases[] = {{0, 0, 0},
                          {0.4f, 0.4f, 0.4f},
                          {1, 1, 0},
                          {1.5f, 1, 0.5f},
                          {-0.25f, 0, 0.75f},
                          {-2, 0, 0},
                          {std::numeric_limits<float>::infinity(), 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(open.Normalize(c.t), c.open, 1e-6f);
        EXPECT_NEAR(closed.Normalize(c.t), c.closed, 1e-6f);
        EXPECT_LT(closed.Normalize(c.t), 1.0f);
    }
    EXPECT_LT(closed.Normalize(-1e-9f), 1.0f);  // rounds to the start, not to 1
}

TEST(SplinePath, OrientationLooksAlongTheCurveWithWorldUp) {
    const SplinePath path(kSquare, true);
    struct Case {
        const char* name;
        float t;
        Vector3 forward;
    };
    // Midway along each side of the closed square the curve runs parallel to it.
    const Case cases[] = {{"first side, +X", 0.125f, {1, 0, 0}},
                          {"second side, +Z", 0.375f, {0, 0, 1}},
                          {"third side, -X", 0.625f, {-1, 0, 0}},
                          {"fourth side, -Z", 0.875f, {0, 0, -1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Close(path.EvaluateTangent(c.t), c.forward, 0.02f));
        const Quaternion turn = path.EvaluateOrientation(c.t);
        EXPECT_TRUE(Close(Rotation::Rotate(turn, Vectors::forward), c.forward, 0.02f));
        EXPECT_TRUE(Close(Rotation::Rotate(turn, Vectors::up), Vectors::up, 1e-3f));
    }

    // A climbing line tips the forward axis up; up stays as near world up as it can.
    const SplinePath ramp({{0, 0, 0}, {0, 10, 10}}, false);
    const Quaternion climb = ramp.EvaluateOrientation(0.5f);
    EXPECT_TRUE(Close(Rotation::Rotate(climb, Vectors::forward), Vector::Normalized({0, 1, 1}), 1e-3f));
    EXPECT_TRUE(Close(Rotation::Rotate(climb, Vectors::up), Vector::Normalized({0, 1, -1}), 1e-3f));

    // No direction at all: a zero tangent and no turn.
    const SplinePath point({{1, 2, 3}}, false);
    EXPECT_TRUE(Close(point.EvaluateTangent(0.5f), Vectors::zero, 1e-6f));
    EXPECT_FLOAT_EQ(Rotation::Angle(point.EvaluateOrientation(0.5f), Rotation::identity), 0);
}
