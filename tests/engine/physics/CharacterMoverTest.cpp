#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::CharacterMover;
using engine::CollisionFlags;
using engine::Physics;
using engine::Rigidbody;
using engine::Vector3;

// A floor with its top at y = 0, a tall wall whose face is at x = 4.75, a step 0.2 high (z 5..7), a block
// 0.5 high (x -7..-5), a 30 degree ramp rising along +X from x = 10 and a 60 degree one from x = 20.
class CharacterMoverTest : public hush_test::PhysicsTest {
protected:
    static constexpr float kSkin = 0.02f;
    static constexpr float kRadius = 0.4f;

    CharacterMoverTest() {
        Box("Floor", {0, -0.5f, 0}, {80, 1, 80});
        Box("Wall", {5, 2, 0}, {0.5f, 4, 40});
        Box("Step", {0, 0.1f, 6}, {4, 0.2f, 2});
        Box("Block", {-6, 0.25f, 0}, {2, 0.5f, 2});
        Ramp("Ramp", 10, 30);
        Ramp("SteepRamp", 20, 60);
    }

    // A plank 0.2 thick and 20 long tilted about Z, its top surface meeting the floor at x = `foot`.
    void Ramp(const std::string& name, float foot, float degrees) {
        auto& ramp = Box(name, {0, 0, 30}, {20, 0.2f, 4});
        const float angle = degrees * engine::Deg2Rad;
        // Centre of the top surface is 10 along the slope from the foot; the plank's centre 0.1 below it.
        const Vector3 top{foot + 10 * std::cos(angle), 10 * std::sin(angle), 30};
        const Vector3 normal{-std::sin(angle), std::cos(angle), 0};
        ramp.transform().SetPositionAndRotation(top - normal * 0.1f, engine::Rotation::Euler(0, 0, degrees));
    }

    CharacterMover& Mover(const Vector3& feet) {
        engine::GameObject& player = Object("Player", feet, "Player");
        player.SetActive(false);
        auto& mover = player.AddComponent<CharacterMover>();
        mover.SetRadius(kRadius);
        mover.SetHeight(1.8f);
        mover.SetCenter({0, 0.9f, 0});
        mover.SetSkinWidth(kSkin);
        player.SetActive(true);
        mover.OnGroundedChanged.Subscribe([this](bool grounded) { groundedChanges.push_back(grounded); });
        return mover;
    }

    // Walks at `velocity` (m/s) for `seconds`, one move per frame; returns every move's flags, or-ed.
    CollisionFlags Walk(CharacterMover& mover, const Vector3& velocity, double seconds) {
        CollisionFlags flags = CollisionFlags::None;
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
            flags = flags | mover.Move(velocity * static_cast<float>(kFrame));
            Step();
        }
        return flags;
    }

    std::vector<bool> groundedChanges;
};

TEST_F(CharacterMoverTest, FallsAndReportsTheLanding) {
    CharacterMover& mover = Mover({0, 1, -10});
    Step();  // a frame's delta time for the mover's velocity
    EXPECT_FALSE(mover.isGrounded());
    mover.Move({0, -0.1f, 0});
    EXPECT_FALSE(mover.isGrounded());
    EXPECT_NEAR(mover.velocity().y, -5, 1e-3f);  // 0.1 over the 0.02 s frame
    EXPECT_THAT(groundedChanges, ::testing::ElementsAre());

    const CollisionFlags flags = Walk(mover, {0, -5, 0}, 1);
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Below));
    EXPECT_TRUE(mover.isGrounded());
    EXPECT_THAT(groundedChanges, ::testing::ElementsAre(true));
    EXPECT_NEAR(mover.transform().position().y, kSkin, 2e-3f);

    // Walking off nothing: a jump leaves the ground.
    mover.Move({0, 0.5f, 0});
    EXPECT_FALSE(mover.isGrounded());
    EXPECT_THAT(groundedChanges, ::testing::ElementsAre(true, false));
    EXPECT_FALSE(mover.ProbeGround());
}

TEST_F(CharacterMoverTest, WalksOnTheFloor) {
    CharacterMover& mover = Mover({0, kSkin, -10});
    EXPECT_TRUE(mover.ProbeGround());
    EXPECT_THAT(groundedChanges, ::testing::ElementsAre(true));
    const CollisionFlags flags = Walk(mover, {0, -2, 2}, 1);
    EXPECT_EQ(flags, CollisionFlags::Below);
    EXPECT_NEAR(mover.transform().position().z, -8, 1e-3f);
    EXPECT_NEAR(mover.transform().position().y, kSkin, 2e-3f);
    EXPECT_NEAR(mover.velocity().z, 2, 1e-3f);
    EXPECT_THAT(groundedChanges, ::testing::ElementsAre(true));

    // Walking at a velocity instead: the mover moves itself each fixed step.
    mover.SetVelocity({0, -2, -2});
    StepSeconds(0.5);
    EXPECT_NEAR(mover.transform().position().z, -9, 1e-3f);
}

TEST_F(CharacterMoverTest, SlidesAlongAWallAndDoesNotClimbIt) {
    CharacterMover& mover = Mover({3, kSkin, -10});
    const CollisionFlags flags = Walk(mover, {2, -2, 2}, 2);
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
    const Vector3 p = mover.transform().position();
    EXPECT_NEAR(p.x, 4.75f - kRadius - kSkin, 2e-3f);
    EXPECT_NEAR(p.z, -6, 1e-2f);  // the part along the wall is kept
    EXPECT_NEAR(p.y, kSkin, 2e-3f);

    // Straight into it, for long: it stays on the floor.
    Walk(mover, {4, -2, 0}, 2);
    EXPECT_NEAR(mover.transform().position().x, 4.75f - kRadius - kSkin, 2e-3f);
    EXPECT_NEAR(mover.transform().position().y, kSkin, 2e-3f);
    EXPECT_TRUE(mover.isGrounded());
}

TEST_F(CharacterMoverTest, ClimbsAStepButNotABlock) {
    CharacterMover& mover = Mover({0, kSkin, 3});
    Walk(mover, {0, -2, 2}, 1.5);
    EXPECT_NEAR(mover.transform().position().z, 6, 1e-2f);
    EXPECT_NEAR(mover.transform().position().y, 0.2f + kSkin, 2e-3f);
    EXPECT_TRUE(mover.isGrounded());

    CharacterMover& other = Mover({-3, kSkin, 0});
    const CollisionFlags flags = Walk(other, {-2, -2, 0}, 2);
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
    EXPECT_NEAR(other.transform().position().x, -5 + kRadius + kSkin, 2e-3f);
    EXPECT_NEAR(other.transform().position().y, kSkin, 2e-3f);
}

TEST_F(CharacterMoverTest, WalksUpARampButNotASteepOne) {
    CharacterMover& mover = Mover({7, kSkin, 30});
    Walk(mover, {2, -2, 0}, 3);
    const Vector3 p = mover.transform().position();
    EXPECT_GT(p.x, 12);
    // On the 30 degree surface: the capsule's lower sphere keeps radius + skin from it along its normal.
    const float angle = 30 * engine::Deg2Rad;
    EXPECT_NEAR(p.y, (p.x - 10) * std::tan(angle) + (kRadius + kSkin) / std::cos(angle) - kRadius, 1e-2f);
    EXPECT_TRUE(mover.isGrounded());

    CharacterMover& steep = Mover({17, kSkin, 30});
    Walk(steep, {2, -2, 0}, 3);
    EXPECT_LT(steep.transform().position().y, 0.1f);
    EXPECT_LT(steep.transform().position().x, 20);
}

TEST_F(CharacterMoverTest, LongMovesDoNotPassThroughThinWalls) {
    Box("Sheet", {-20, 1, -20}, {4, 2, 0.05f});
    CharacterMover& mover = Mover({-20, kSkin, -15});
    mover.Move({0, 0, -10});
    EXPECT_NEAR(mover.transform().position().z, -20 + 0.025f + kRadius + kSkin, 5e-3f);
    Walk(mover, {0, -2, -30}, 1);
    EXPECT_GT(mover.transform().position().z, -20);
}

TEST_F(CharacterMoverTest, HeightChangesResizeTheCapsule) {
    CharacterMover& mover = Mover({-20, kSkin, 10});
    auto top = [&] {
        return Physics::Raycast({-20, 5, 10}, {0, -1, 0}, 10, engine::LayerMask::GetMask({"Player"}));
    };
    ASSERT_TRUE(top());
    EXPECT_NEAR(top()->point.y, kSkin + 1.8f, 1e-3f);
    EXPECT_EQ(top()->collider, &mover);

    // Crouching on the same feet: a lower capsule with its centre lowered by half the difference.
    mover.SetHeight(1.0f);
    mover.SetCenter({0, 0.5f, 0});
    EXPECT_NEAR(top()->point.y, kSkin + 1.0f, 1e-3f);
    Walk(mover, {0, -2, 0}, 0.2);
    EXPECT_NEAR(mover.transform().position().y, kSkin, 2e-3f);
}

TEST_F(CharacterMoverTest, ExtendedSensorRangeKeepsToGroundGoingDown) {
    for (bool extended : {false, true}) {
        groundedChanges.clear();
        CharacterMover& mover = Mover({0, 0.2f + kSkin, 6});
        mover.SetExtendedSensorRange(extended);
        EXPECT_TRUE(mover.ProbeGround());
        Walk(mover, {0, -1, 2}, 1);  // off the step's far edge at z = 7
        EXPECT_GT(mover.transform().position().z, 7.5f);
        EXPECT_NEAR(mover.transform().position().y, kSkin, 2e-3f);
        if (extended) {
            EXPECT_THAT(groundedChanges, ::testing::ElementsAre(true)) << "stays on the ground";
        } else {
            EXPECT_THAT(groundedChanges, ::testing::ElementsAre(true, false, true)) << "drops off the step";
        }
        engine::DestroyImmediate(mover.gameObject());
    }
}

TEST_F(CharacterMoverTest, BodiesMeetItAndWhatMovesIntoItPushesItOut) {
    // A crate dropped on its head stops there.
    Mover({-20, kSkin, 20});
    auto& crate = Object("Crate", {-20, 3, 20});
    crate.AddComponent<engine::Rigidbody>();
    crate.AddComponent<engine::BoxCollider>();
    StepSeconds(0.6);
    EXPECT_GT(crate.transform().position().y, kSkin + 1.8f);

    // A wall moved into it pushes it aside on its next move, to the skin width.
    CharacterMover& mover = Mover({-30, kSkin, 20});
    auto& slab = Box("Slab", {-30, 1, 15}, {1, 2, 1});
    slab.transform().SetPosition({-30.7f, 1, 20});  // its face at x = -30.2, inside the capsule
    Step();
    mover.Move({0, -0.01f, 0});
    EXPECT_NEAR(mover.transform().position().x, -30.2f + kRadius + kSkin, 2e-3f);
    EXPECT_TRUE(mover.isGrounded());
}

// A mover and a rigidbody on one object, in either order, with a trigger sensor below: whichever leaves,
// alone or with the object, the rest keeps working and the world ends up empty of them.
TEST_F(CharacterMoverTest, AMoverAndABodyOnOneObjectLeaveInAnyOrder) {
    enum class Leaving { Object, Body, Mover, Deactivation };
    const engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
    const int colliders = world.colliderCount();
    for (bool bodyFirst : {true, false}) {
        for (Leaving leaving : {Leaving::Object, Leaving::Body, Leaving::Mover, Leaving::Deactivation}) {
            SCOPED_TRACE(::testing::Message()
                         << (bodyFirst ? "body first" : "mover first") << ", leaving " << int(leaving));
            engine::GameObject& player = Object("Player", {-20, kSkin, -20}, "Player");
            player.SetActive(false);
            Rigidbody* body = bodyFirst ? &player.AddComponent<Rigidbody>() : nullptr;
            auto* mover = &player.AddComponent<CharacterMover>();
            if (!bodyFirst) body = &player.AddComponent<Rigidbody>();
            body->SetIsKinematic(true);
            mover->SetRadius(kRadius);
            mover->SetCenter({0, 1, 0});
            engine::GameObject& sensor = scenes.ActiveScene().CreateGameObject("Sensor", &player.transform());
            sensor.transform().SetLocalPosition({0, 1, 0});
            auto& sphere = sensor.AddComponent<engine::SphereCollider>();
            sphere.SetIsTrigger(true);
            player.SetActive(true);
            ASSERT_EQ(mover->attachedRigidbody(), body);
            ASSERT_EQ(sphere.attachedRigidbody(), body);
            Walk(*mover, {0, -1, 1}, 0.2);

            switch (leaving) {
                case Leaving::Object:
                    engine::DestroyImmediate(player);
                    break;
                case Leaving::Body:
                    engine::DestroyImmediate(*body);
                    EXPECT_EQ(mover->attachedRigidbody(), nullptr);
                    EXPECT_EQ(sphere.attachedRigidbody(), nullptr);
                    EXPECT_EQ(world.bodyCount(), 0);
                    break;
                case Leaving::Mover:
                    engine::DestroyImmediate(*mover);
                    EXPECT_EQ(sphere.attachedRigidbody(), body);
                    break;
                case Leaving::Deactivation:
                    player.SetActive(false);
                    EXPECT_EQ(world.colliderCount(), colliders);
                    EXPECT_EQ(world.bodyCount(), 0);
                    player.SetActive(true);
                    EXPECT_EQ(mover->attachedRigidbody(), body);
                    EXPECT_EQ(sphere.attachedRigidbody(), body);
                    break;
            }
            if (leaving == Leaving::Body || leaving == Leaving::Deactivation) {
                Walk(*mover, {0, -1, 1}, 0.2);
                EXPECT_NEAR(player.transform().position().z, -19.6f, 1e-3f);
                EXPECT_TRUE(mover->isGrounded());
            }
            Step(2);
            if (leaving != Leaving::Object) engine::DestroyImmediate(player);
            EXPECT_EQ(world.colliderCount(), colliders);
            EXPECT_EQ(world.bodyCount(), 0);
        }
    }
}

// The player's make-up: a mover, then a kinematic body, and a trigger sensor below; left to the scene's
// end.
TEST_F(CharacterMoverTest, AMoverWithAKinematicBodyWalksWithItsParts) {
    engine::GameObject& player = Object("Player", {3, kSkin, -10}, "Player");
    player.SetActive(false);
    auto& mover = player.AddComponent<CharacterMover>();
    mover.SetRadius(kRadius);
    mover.SetHeight(1.8f);
    mover.SetCenter({0, 0.9f, 0});
    auto& body = player.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    engine::GameObject& sensor = scenes.ActiveScene().CreateGameObject("Sensor", &player.transform());
    sensor.transform().SetLocalPosition({0, 1, 0});
    auto& sphere = sensor.AddComponent<engine::SphereCollider>();
    sphere.SetIsTrigger(true);
    sphere.SetRadius(0.3f);
    player.SetActive(true);

    // Bodies meet it: a crate dropped on its head stops there.
    auto& crate = Object("Crate", {3, 3, -10});
    crate.AddComponent<Rigidbody>();
    crate.AddComponent<engine::BoxCollider>();
    StepSeconds(0.6);
    EXPECT_GT(crate.transform().position().y, kSkin + 1.8f);
    engine::DestroyImmediate(crate);

    // Into the wall: its own body and sensor do not hold it back, the wall does, and they go along.
    mover.SetVelocity({2, -2, 0});
    StepSeconds(1.5);
    const Vector3 p = player.transform().position();
    EXPECT_NEAR(p.x, 4.75f - kRadius - kSkin, 2e-3f);
    EXPECT_NEAR(p.y, kSkin, 2e-3f);
    EXPECT_TRUE(mover.isGrounded());
    EXPECT_NEAR(body.position().x, p.x, 1e-4f);
    const auto near = Physics::OverlapSphere(p + Vector3(0, 1, 0), 0.05f);
    EXPECT_NE(std::find(near.begin(), near.end(), &sphere), near.end());
}

}  // namespace
