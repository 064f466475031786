// The camera root's followers: a lagging glide after the target, an offset that code may move, a snap.

#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/math/Math.h"
#include "engine/scene/SmoothFollow.h"

namespace smooth_follow_test {
namespace {

using engine::Vector3;

void ExpectAt(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class SmoothFollowTest : public scene_test::SceneTest {
protected:
    // The parent and the local position are in place before the follower is added, and its offset
    // then reads back as (0, 1.6, 0). The closing Frame leaves it settled, so the gaps in the
    // tests start from zero.
    SmoothFollowTest() {
        body.transform().SetPosition({5, 0, 0});
        root.transform().SetParent(&body.transform(), false);
        root.transform().SetLocalPosition({0, 1.6f, 0});
        position = &root.AddComponent<engine::SmoothPosition>();  // lerp speed 20: 0.4 of the gap a frame
        Frame();
    }

    engine::GameObject& body = scene.CreateGameObject("Body");
    engine::GameObject& root = scene.CreateGameObject("CameraRoot");
    engine::SmoothPosition* position = nullptr;
};

TEST_F(SmoothFollowTest, TheRootLagsBehindAMovingBodyAndCatchesUp) {
    ExpectAt(position->LocalOffset(), {0, 1.6f, 0});
    body.transform().SetPosition({6, 0, 0});
    Frame();
    // The gap is 1 and a frame covers 20 * 0.02 = 0.4 of it: 5 + 0.4 = 5.4. Seen from the body at
    // x = 6 that is -0.6.
    ExpectAt(root.transform().position(), {5.4f, 1.6f, 0});
    ExpectAt(position->SmoothedLocalPosition(), {-0.6f, 1.6f, 0});
    // Each frame leaves 0.6 of the gap, so after 40 more almost nothing of it remains, far below
    // the tolerance.
    for (int i = 0; i < 40; ++i) Frame();
    ExpectAt(root.transform().position(), {6, 1.6f, 0});
}

TEST_F(SmoothFollowTest, ANewOffsetIsGlidedToAndAResetJumpsThere) {
    position->SetLocalOffset({0, 0.8f, 0});
    ExpectAt(position->LocalOffset(), {0, 0.8f, 0});
    Frame();
    // From 1.6 towards 0.8: 1.6 - 0.4 * 0.8 = 1.28, then 1.28 - 0.4 * 0.48 = 1.088.
    EXPECT_NEAR(position->SmoothedLocalPosition().y, 1.28f, 1e-4f);
    Frame();
    EXPECT_NEAR(position->SmoothedLocalPosition().y, 1.088f, 1e-4f);

    body.transform().SetPosition({-20, 3, 0});  // a teleport
    position->ResetToTarget();
    ExpectAt(root.transform().position(), {-20, 3.8f, 0});
    // A further frame must not glide on from the place before the teleport, so the reset has to
    // replace the smoothed state as well as the transform.
    Frame();
    ExpectAt(root.transform().position(), {-20, 3.8f, 0});
}

TEST_F(SmoothFollowTest, ASpeedOfAFrameOrMoreFollowsAtOnceAndWithoutATargetNothingMoves) {
    // 50 * 0.02 = 1, so one frame covers the whole gap.
    position->SetLerpSpeed(50);
    body.transform().SetPosition({0, 0, 2});
    Frame();
    ExpectAt(root.transform().position(), {0, 1.6f, 2});

    // Has no parent and so no target; neither a frame nor a reset may apply the offset of 5.
    engine::GameObject& free = scene.CreateGameObject("Free");
    free.transform().SetPosition({1, 0, 0});
    auto& lonely = free.AddComponent<engine::SmoothPosition>();
    lonely.SetLocalOffset({0, 5, 0});
    Frame();
    lonely.ResetToTarget();
    EXPECT_EQ(lonely.Target(), nullptr);
    ExpectAt(free.transform().position(), {1, 0, 0});
}

TEST_F(SmoothFollowTest, TheRotationFollowerTurnsAfterItsTargetAndSnapsOnReset) {
    auto& rotation = root.AddComponent<engine::SmoothRotation>();
    // Lets the new follower run once before the body turns, so the lag below comes from the turn
    // alone.
    Frame();
    body.transform().SetRotation(engine::Rotation::Euler(0, 90, 0));
    Frame();
    const float lagging = engine::Rotation::Angle(root.transform().rotation(), body.transform().rotation());
    // One frame covers 0.4 of the 90 degrees, which leaves 54.
    EXPECT_NEAR(lagging, 54, 0.1f);
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_LT(engine::Rotation::Angle(root.transform().rotation(), body.transform().rotation()), 0.01f);

    body.transform().SetRotation(engine::Rotation::Euler(0, -90, 0));
    // No frame runs after this half turn, so the match comes from the reset itself.
    rotation.ResetToTarget();
    EXPECT_LT(engine::Rotation::Angle(root.transform().rotation(), body.transform().rotation()), 0.01f);
}

}  // namespace
}  // namespace smooth_follow_test
