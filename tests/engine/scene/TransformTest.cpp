/*
 * Checks transforms against poses worked out by hand: composition along the parent chain,
 * reparenting, conversions and their inverses, LookAt, child order and moves between scenes.
 * Several tests hang a child under the same turned and scaled parent, so a mistake in the order of
 * scale, rotation and translation changes the numbers. World values are read straight after a
 * setter with no Frame in between, so they must be up to date at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/math/Math.h"

using namespace engine;

namespace scene_test {
namespace {

using TransformTest = SceneTest;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << Vector::ToString(actual);
    EXPECT_NEAR(actual.y, expected.y, tolerance) << Vector::ToString(actual);
    EXPECT_NEAR(actual.z, expected.z, tolerance) << Vector::ToString(actual);
}

// Compares the angle between the two rotations, in degrees, instead of the quaternion components.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    EXPECT_LT(Rotation::Angle(actual, expected), 0.01f);
}

// A parent at (10, 0, 0) turned 90 degrees about Y with scale 2: its +Z is the world's +X.
Transform& MakeParent(Scene& scene) {
    Transform& parent = scene.CreateGameObject("Parent").transform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(Rotation::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    return parent;
}

TEST_F(TransformTest, WorldPoseComposesTheParentChain) {
    Transform& parent = MakeParent(scene);
    Transform& child = scene.CreateGameObject("Child", &parent).transform();
    child.SetLocalPosition({0, 0, 1});
    child.SetLocalEulerAngles({0, 90, 0});
    ExpectNear(parent.forward(), {1, 0, 0});
    // The local (0, 0, 1) is scaled to 2, turned onto +X and added to the parent's (10, 0, 0). The
    // two turns of 90 degrees add up to 180.
    ExpectNear(child.position(), {12, 0, 0});
    ExpectNear(child.eulerAngles(), {0, 180, 0});
    ExpectNear(child.forward(), {0, 0, -1});
    ExpectNear(child.lossyScale(), {2, 2, 2});

    // Setting a world position solves for the local one: (0, 4, 0) less (10, 0, 0) is (-10, 4, 0),
    // turned back it is (0, 4, -10), and halved it is (0, 2, -5).
    child.SetPosition({0, 4, 0});
    ExpectNear(child.localPosition(), {0, 2, -5});
    child.SetRotation(Rotation::identity);
    // The child has to cancel the parent's 90 degrees; the -90 reads back as 270.
    ExpectNear(child.localEulerAngles(), {0, 270, 0});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalOne) {
    Transform& parent = MakeParent(scene);
    // Both passes share one parent, so the child is detached at the end of each.
    for (bool worldPositionStays : {true, false}) {
        SCOPED_TRACE(worldPositionStays);
        Transform& child = scene.CreateGameObject("Child").transform();
        child.SetLocalPosition({1, 2, 3});
        child.SetLocalRotation(Rotation::Euler(30, 0, 0));
        child.SetParent(&parent, worldPositionStays);
        EXPECT_EQ(child.parent(), &parent);
        EXPECT_EQ(&parent.GetChild(parent.childCount() - 1), &child);
        if (worldPositionStays) {
            ExpectNear(child.position(), {1, 2, 3});
            ExpectSameRotation(child.rotation(), Rotation::Euler(30, 0, 0));
            // Keeping the world scale at 1 under a parent scaled by 2 takes a local scale of 0.5.
            ExpectNear(child.lossyScale(), {1, 1, 1});
        } else {
            ExpectNear(child.localPosition(), {1, 2, 3});
            // With the local pose kept, (1, 2, 3) scales to (2, 4, 6), turns to (6, 4, -2) and
            // lands at (16, 4, -2).
            ExpectNear(child.position(), parent.TransformPoint({1, 2, 3}));
            ExpectNear(child.lossyScale(), {2, 2, 2});
        }
        child.SetParent(nullptr);
        EXPECT_EQ(child.parent(), nullptr);
        EXPECT_EQ(child.gameObject().scene().GetRootGameObjects().back(), &child.gameObject());
    }
}

TEST_F(TransformTest, InverseTransformsUndoTheTransformsUnderRotationAndNonUniformScale) {
    Transform& parent = MakeParent(scene);
    Transform& child = scene.CreateGameObject("Child", &parent).transform();
    child.SetLocalPosition({-1, 0.5f, 2});
    child.SetLocalRotation(Rotation::Euler(20, -35, 60));
    child.SetLocalScale({1, 3, 0.5f});
    const Vector3 cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {3.5f, -2, 7}, {-100, 25, 0.25f}};
    for (const Vector3& p : cases) {
        SCOPED_TRACE(Vector::ToString(p));
        // The tolerance is wider here than the default because the points reach 100 units out,
        // where float rounding weighs more.
        ExpectNear(child.InverseTransformPoint(child.TransformPoint(p)), p, 1e-3f);
        ExpectNear(child.TransformPoint(child.InverseTransformPoint(p)), p, 1e-3f);
        ExpectNear(child.InverseTransformDirection(child.TransformDirection(p)), p, 1e-3f);
        ExpectNear(child.InverseTransformVector(child.TransformVector(p)), p, 1e-3f);
    }
    // Directions ignore scale; vectors and points do not.
    EXPECT_NEAR(Vector::Magnitude(child.TransformDirection({0, 1, 0})), 1, 1e-5f);
    // The child's Y scale of 3 times the parent's 2.
    EXPECT_NEAR(Vector::Magnitude(child.TransformVector({0, 1, 0})), 6, 1e-4f);
    ExpectNear(child.TransformPoint({0, 0, 0}), child.position());
    ExpectNear(child.TransformDirection({0, 0, 1}), child.forward());
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTarget) {
    Transform& eye = scene.CreateGameObject("Eye").transform();
    Transform& target = scene.CreateGameObject("Target").transform();
    eye.SetPosition({1, 1, 1});
    struct Case {
        Vector3 target;
        Vector3 forward;
    };
    const Case cases[] = {{{1, 1, 6}, {0, 0, 1}},
                          {{6, 1, 1}, {1, 0, 0}},
                          {{1, 1, -3}, {0, 0, -1}},
                          {{2, 2, 1}, {0.70710678f, 0.70710678f, 0}}};
    // One eye serves all cases, so each LookAt starts from the previous rotation and must not
    // build up roll. Forward is the normalised difference: (2, 2, 1) less (1, 1, 1) gives (1, 1,
    // 0) / sqrt(2).
    for (const Case& c : cases) {
        SCOPED_TRACE(Vector::ToString(c.target));
        target.SetPosition(c.target);
        eye.LookAt(target);
        ExpectNear(eye.forward(), c.forward);
        EXPECT_GT(Vector::Dot(eye.up(), Vectors::up), 0) << "up stays on the world-up side";
        EXPECT_NEAR(Vector::Dot(eye.right(), Vectors::up), 0, 1e-5f) << "no roll";
    }
    const Quaternion before = eye.rotation();
    // The eye's own position gives no direction to turn to, so the rotation has to stay as it was.
    eye.LookAt(eye.position());
    ExpectSameRotation(eye.rotation(), before);

    eye.SetForward({-1, 0, 0});
    ExpectNear(eye.eulerAngles(), {0, 270, 0});
}

TEST_F(TransformTest, HierarchyQueries) {
    Transform& root = scene.CreateGameObject("Root").transform();
    Transform& arm = scene.CreateGameObject("Arm", &root).transform();
    Transform& hand = scene.CreateGameObject("Hand", &arm).transform();
    Transform& leg = scene.CreateGameObject("Leg", &root).transform();
    // Paths start at the children; the root's own name is not part of them.
    EXPECT_EQ(root.Find("Arm/Hand"), &hand);
    EXPECT_EQ(root.Find("Leg"), &leg);
    EXPECT_EQ(root.Find("Arm/Foot"), nullptr);
    EXPECT_EQ(root.Find(""), nullptr);
    EXPECT_EQ(&hand.root(), &root);
    EXPECT_TRUE(hand.IsChildOf(root));
    EXPECT_FALSE(root.IsChildOf(hand));

    EXPECT_EQ(leg.GetSiblingIndex(), 1);
    leg.SetAsFirstSibling();
    EXPECT_EQ(&root.GetChild(0), &leg);
    EXPECT_EQ(arm.GetSiblingIndex(), 1);
    // An index past the end is clamped to the last place, here 1 of two children, while GetChild
    // throws for one.
    leg.SetSiblingIndex(99);
    EXPECT_EQ(leg.GetSiblingIndex(), 1);
    EXPECT_THROW((void)root.GetChild(2), ArgumentOutOfRangeException);

    // Parenting to itself or to a descendant would close a loop. The call throws and leaves the
    // hierarchy unchanged.
    EXPECT_THROW(root.SetParent(&hand), ArgumentException);
    EXPECT_THROW(root.SetParent(&root), ArgumentException);
    EXPECT_EQ(root.parent(), nullptr);
}

TEST_F(TransformTest, ParentingUnderAnotherScenesObjectMovesTheSubtree) {
    Scene& other = scenes.CreateScene("Other");
    Transform& anchor = other.CreateGameObject("Anchor").transform();
    GameObject& mover = scene.CreateGameObject("Mover");
    GameObject& rider = scene.CreateGameObject("Rider", &mover.transform());
    mover.transform().SetParent(&anchor);
    EXPECT_EQ(&mover.scene(), &other);
    EXPECT_EQ(&rider.scene(), &other);
    // The mover was the scene's only root; the rider, being its child, went along and was never
    // counted.
    EXPECT_EQ(scene.rootCount(), 0);
    // Detaching does not send the object back to the scene it was created in.
    mover.transform().SetParent(nullptr);
    EXPECT_EQ(&mover.scene(), &other) << "a root of the scene it is in";
}

}  // namespace
}  // namespace scene_test
