/*
 * Drives 3D bodies through fixed steps and compares their motion with values worked out by hand.
 * The tests cover forces, gravity, constraints, kinematic movement, teleports, sleeping and
 * copying. Crate supplies most of the bodies, and nothing moves until a test steps the
 * application. Several tests set a value both before and after a step, because a body must behave
 * the same whether or not it has been simulated yet.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Instantiate.h"

namespace {

using engine::ForceMode;
using engine::Physics;
using engine::Rigidbody;
using engine::RigidbodyConstraints;
using engine::Vector3;

class RigidbodyTest : public hush_test::PhysicsTest {
protected:
    // The collider keeps its default size, with which a crate on a floor rests with its centre 0.5
    // above the surface.
    Rigidbody& Crate(const Vector3& position, float mass = 1) {
        engine::GameObject& object = Object("Crate", position);
        auto& body = object.AddComponent<Rigidbody>();
        body.SetMass(mass);
        object.AddComponent<engine::BoxCollider>();
        return body;
    }
};

TEST_F(RigidbodyTest, ForceModes) {
    struct Case {
        ForceMode mode;
        float afterOneStep;  // x velocity: force 10 on mass 2 over a 0.02 s step
    };
    // The first two modes scale with the step, and Force and Impulse divide by the mass: 10 / 2 *
    // 0.02 = 0.1, 10 * 0.02 = 0.2, 10 / 2 = 5, and VelocityChange gives the full 10.
    const Case cases[] = {
        {ForceMode::Force, 10.f / 2 * 0.02f},
        {ForceMode::Acceleration, 10 * 0.02f},
        {ForceMode::Impulse, 10.f / 2},
        {ForceMode::VelocityChange, 10},
    };
    for (const Case& c : cases) {
        Rigidbody& body = Crate({0, 0, 0}, 2);
        body.SetUseGravity(false);
        body.AddForce({10, 0, 0}, c.mode);
        Step();
        EXPECT_NEAR(body.velocity().x, c.afterOneStep, 1e-4f) << engine::EnumNameOf(c.mode);
        Step();  // a force lasts one step only; a body moves on at its velocity
        EXPECT_NEAR(body.velocity().x, c.afterOneStep, 1e-4f) << engine::EnumNameOf(c.mode);
        // Removed at once, because the next case puts its crate in the same place and the two
        // would collide.
        engine::DestroyImmediate(body.gameObject());
    }
}

TEST_F(RigidbodyTest, GravityConstraintsAndKinematic) {
    Rigidbody& falling = Crate({0, 0, 0});
    Rigidbody& floating = Crate({3, 0, 0});
    floating.SetUseGravity(false);
    Rigidbody& pinned = Crate({6, 0, 0});
    // Freezing Y holds the body against gravity, while X and Z stay free, so the push along Z
    // still carries it 50 units in a second.
    pinned.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    pinned.AddForce({0, 0, 50}, ForceMode::VelocityChange);
    pinned.SetAngularVelocity({0, 3, 0});
    Rigidbody& kinematic = Crate({9, 0, 0});
    kinematic.SetIsKinematic(true);
    // Forces have no effect on a kinematic body, so it is expected to stay exactly where it was.
    kinematic.AddForce({100, 0, 0}, ForceMode::VelocityChange);

    StepSeconds(1);
    // Free fall for 50 steps of 0.02 s (semi-implicit Euler): about g/2 t² plus one step's worth.
    EXPECT_NEAR(falling.transform().position().y, -0.5f * 9.81f * (1 + 0.02f), 0.05f);
    // Fifty steps each add 9.81 * 0.02 to the speed, which sums to 9.81.
    EXPECT_NEAR(falling.velocity().y, -9.81f, 1e-3f);
    EXPECT_EQ(floating.transform().position(), Vector3(3, 0, 0));
    EXPECT_NEAR(pinned.transform().position().y, 0, 1e-5f);
    EXPECT_NEAR(pinned.transform().position().z, 50, 0.01f);
    // The spin set above is cancelled by FreezeRotation.
    EXPECT_NEAR(engine::Rotation::Angle(pinned.transform().rotation(), engine::Rotation::identity), 0, 1e-3f);
    EXPECT_EQ(kinematic.transform().position(), Vector3(9, 0, 0));

    // Gravity is the world's: changing it reaches bodies already falling.
    Physics::SetGravity({0, 0, 0});
    const float speed = falling.velocity().y;
    Step();
    EXPECT_NEAR(falling.velocity().y, speed, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodyTravelsAndPushes) {
    Rigidbody& pusher = Crate({0, 0.5f, 0});
    pusher.SetIsKinematic(true);
    Rigidbody& pushed = Crate({1.5f, 0.5f, 0});
    pushed.SetUseGravity(false);

    // MovePosition takes effect with the next step, at the speed it implies.
    for (int i = 1; i <= 25; ++i) {
        // The target advances 0.1 per step of 0.02 s, which is the speed of 5 checked below.
        pusher.MovePosition({i * 0.1f, 0.5f, 0});
        Step();
    }
    EXPECT_NEAR(pusher.transform().position().x, 2.5f, 1e-5f);
    EXPECT_NEAR(pusher.velocity().x, 5, 0.01f);
    // The pusher's front ends at 2.5 + 0.5 = 3, so the pushed crate's centre belongs near 3.5; 3.3
    // leaves room for slight overlap in the contact.
    EXPECT_GT(pushed.transform().position().x, 3.3f);

    // Moving the transform by hand moves the body the same way.
    pusher.transform().SetPosition({-5, 0.5f, 0});
    Step();
    EXPECT_NEAR(pusher.position().x, -5, 1e-5f);
}

TEST_F(RigidbodyTest, TurningKinematicDropsVelocities) {
    Rigidbody& thrown = Crate({0, 5, 0});
    thrown.SetUseGravity(false);
    thrown.SetVelocity({3, 0, 0});
    thrown.SetAngularVelocity({0, 2, 0});
    Step();
    Rigidbody& unborn = Crate({4, 5, 0});  // its velocity set before any step
    unborn.SetVelocity({1, 1, 1});

    // Covers a velocity already in the simulation and one still waiting for its first step; both
    // must read zero at once.
    for (Rigidbody* body : {&thrown, &unborn}) {
        body->SetIsKinematic(true);
        EXPECT_EQ(body->velocity(), Vector3(0, 0, 0));
        EXPECT_EQ(body->angularVelocity(), Vector3(0, 0, 0));
    }
    // Becoming dynamic again must not bring the old velocities back. Gravity is off, so any
    // movement would come from them.
    thrown.SetIsKinematic(false);
    const Vector3 where = thrown.transform().position();
    Step();
    EXPECT_NEAR(thrown.transform().position().x, where.x, 1e-5f);
    EXPECT_EQ(thrown.velocity(), Vector3(0, 0, 0));
}

TEST_F(RigidbodyTest, TeleportsKeepVelocityAndDetectCollisionsSwitches) {
    // Centre -0.5 and height 1 put the floor's top at y 0.
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody& body = Crate({0, 0.5f, 0});
    StepSeconds(0.5);
    EXPECT_NEAR(body.transform().position().y, 0.5f, 0.03f);

    body.SetPosition({4, 3, 0});
    // SetPosition shows in the transform at once, without a step.
    EXPECT_EQ(body.transform().position(), Vector3(4, 3, 0));
    EXPECT_NEAR(body.position().x, 4, 1e-5f);
    body.SetVelocity({0, 2, 0});
    body.transform().SetPosition({4, 6, 0});  // by hand: the next step takes it up
    Step();
    // Gravity acts before the move: the speed becomes 2 - 9.81 * 0.02 = 1.804 and the height 6 +
    // 1.804 * 0.02 = 6.036. A teleport that cleared the velocity would fail here.
    EXPECT_NEAR(body.transform().position().y, 6 + 2 * 0.02f - 9.81f * 0.02f * 0.02f, 1e-3f);
    EXPECT_GT(body.velocity().y, 1.7f);

    // Without collisions it falls through the floor and rays pass it.
    body.SetDetectCollisions(false);
    // The ray runs from y 10 down to 5 and would meet the crate near 6 if it could be hit.
    EXPECT_FALSE(Physics::Raycast({4, 10, 0}, {0, -1, 0}, 5));
    StepSeconds(2);
    EXPECT_LT(body.transform().position().y, -5);
    body.SetDetectCollisions(true);
    // The crate has fallen far below, so the ray starts from its present height, already beneath
    // the floor.
    EXPECT_EQ(hush_test::NameOf(Physics::Raycast({4, body.position().y + 5, 0}, {0, -1, 0}, 10)), "Crate");
}

TEST_F(RigidbodyTest, ARestingBodySleepsAndWakesWhenItsGroundMoves) {
    auto& floor = Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody& body = Crate({0, 0.5f, 0});
    StepSeconds(4);
    // The waking checks mean something only if the body is really asleep, so the test stops here
    // otherwise.
    ASSERT_TRUE(body.IsSleeping());
    floor.transform().SetPosition({0, -1.5f, 0});
    StepSeconds(1);
    // The floor's top is now at -1, so the crate rests at -1 + 0.5 = -0.5.
    EXPECT_NEAR(body.transform().position().y, -0.5f, 0.03f);
    StepSeconds(4);
    ASSERT_TRUE(body.IsSleeping());
    // Removing the support, not just moving it, must wake the body too.
    floor.SetEnabled(false);
    StepSeconds(0.5);
    EXPECT_LT(body.transform().position().y, -1);
}

TEST_F(RigidbodyTest, SettingsWaitForTheWorldAndCopiesKeepThem) {
    engine::GameObject& object = Object("Idle", {0, 10, 0});
    // Kept inactive so that the values are set before the body joins the world; they must be
    // applied on activation.
    object.SetActive(false);
    auto& body = object.AddComponent<Rigidbody>();
    body.SetVelocity({1, 0, 0});
    body.SetMass(3);
    body.SetUseGravity(false);
    body.SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    object.SetActive(true);
    Step();
    EXPECT_NEAR(body.velocity().x, 1, 1e-5f);
    EXPECT_NEAR(object.transform().position().x, 0.02f, 1e-5f);

    // A copy has the settings and its own place in the world.
    object.AddComponent<engine::SphereCollider>();
    // Copying one component copies its whole object, so the copy has a collider of its own,
    // attached to the copied body and not to the original.
    Rigidbody& copy = engine::Instantiate(body);
    EXPECT_EQ(copy.mass(), 3);
    EXPECT_FALSE(copy.useGravity());
    EXPECT_EQ(copy.interpolation(), engine::RigidbodyInterpolation::Interpolate);
    // Velocity is state rather than a setting, so the copy starts at rest although the original
    // moves at 1.
    EXPECT_EQ(copy.velocity(), Vector3(0, 0, 0));
    EXPECT_EQ(copy.GetComponent<engine::SphereCollider>()->attachedRigidbody(), &copy);
    // The original and its copy each count once, as a body and as a collider.
    EXPECT_EQ(engine::PhysicsWorld::Current().bodyCount(), 2);
    EXPECT_EQ(engine::PhysicsWorld::Current().colliderCount(), 2);
}

}  // namespace
