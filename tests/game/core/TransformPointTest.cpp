/*
 * Checks that a TransformPoint captures an object's placement in local or world terms, and that a
 * TweenPoint carries such a placement with a duration and an ease. The capture test uses a child
 * under a moved, turned and scaled parent, so the two kinds of placement differ in position,
 * rotation and scale.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneManager.h"
#include "game/core/TransformPoint.h"
#include "game/core/TweenPoint.h"

using engine::Vector3;
using Utils::Transformation::TransformPoint;
using Utils::Transformation::TweenPoint;

namespace {

// Compares within a small tolerance, since positions and scales worked out through a rotated
// parent pick up rounding errors.
void ExpectNearPosition(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(TransformPoint, CapturesTheLocalOrTheWorldPlacement) {
    // Declared before the scene manager, which is built on it, and so destroyed after it.
    engine::Application app;
    engine::SceneManager scenes(app);
    auto& parent = scenes.ActiveScene().CreateGameObject("Parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetRotation(engine::Rotation::Euler(0, 90, 0));
    parent.transform().SetLocalScale({2, 2, 2});
    auto& child = scenes.ActiveScene().CreateGameObject("Child", &parent.transform());
    child.transform().SetLocalPosition({0, 0, 1});
    child.transform().SetLocalRotation(engine::Rotation::Euler(0, 30, 0));
    child.transform().SetLocalScale({1, 3, 1});

    const TransformPoint local(child.transform(), true);
    EXPECT_TRUE(local.IsLocal);
    ExpectNearPosition(local.Position, {0, 0, 1});
    // Compares the angle between the rotations, which is not affected by a quaternion's sign.
    EXPECT_LT(engine::Rotation::Angle(local.Rotation, engine::Rotation::Euler(0, 30, 0)), 0.01f);
    ExpectNearPosition(local.Scale, {1, 3, 1});

    const TransformPoint world(child.transform(), false);
    EXPECT_FALSE(world.IsLocal);
    ExpectNearPosition(world.Position,
                       {12, 0, 0});  // one unit forward of a parent turned to +X and scaled by 2
    // Both turns are about Y, so they simply add: 90 + 30 = 120.
    EXPECT_LT(engine::Rotation::Angle(world.Rotation, engine::Rotation::Euler(0, 120, 0)), 0.01f);
    // The scales multiply axis by axis: 2 × 1, 2 × 3 and 2 × 1.
    ExpectNearPosition(world.Scale, {2, 6, 2});
}

TEST(TweenPoint, BuiltFromAPoseAlwaysHasAUnitScale) {
    const auto rotation = engine::Rotation::Euler(10, 20, 30);
    const TweenPoint tween({1, 2, 3}, rotation, true, 0.5f, engine::Ease::Linear);
    EXPECT_EQ(tween.Position, TransformPoint({1, 2, 3}, rotation, {1, 1, 1}, true));
    EXPECT_FLOAT_EQ(tween.Duration, 0.5f);
    EXPECT_EQ(tween.Ease, engine::Ease::Linear);

    // The scale of 4 shows that a ready-made point is kept as it is, without the unit scale a bare
    // pose receives.
    const TransformPoint scaled({0, 0, 0}, rotation, {4, 4, 4}, false);
    const TweenPoint kept(scaled, 2, engine::Ease::InOutSine);
    EXPECT_EQ(kept.Position, scaled);
    EXPECT_EQ(kept.Ease, engine::Ease::InOutSine);
}

}  // namespace
