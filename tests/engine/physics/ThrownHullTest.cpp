// A small thrown object as the game makes one in play: a body added to a copied object with a convex mesh
// collider from its model's corners, kinematic while held, then dynamic. It rests on its hull's lowest
// corner, and a fast throw with continuous detection stops at a thin wall that a discrete one can pass,
// and passes a trigger.

#include <gtest/gtest.h>

#include <vector>

#include "PhysicsFixture.h"
#include "engine/scene/Instantiate.h"

namespace {

using engine::CollisionDetectionMode;
using engine::Rigidbody;
using engine::Vector3;

class ThrownHullTest : public hush_test::PhysicsTest {
protected:
    // A stick 6 by 16 by 6 cm as eight corners and twelve triangles, copied from a model without a body
    // and given one the way a thrown petard is.
    Rigidbody& Throwable(const Vector3& position, CollisionDetectionMode mode) {
        engine::GameObject& model = Object("Model", position);
        engine::GameObject& copy = engine::Instantiate(model, position, engine::Quaternion(1, 0, 0, 0));
        engine::DestroyImmediate(model);
        auto& body = copy.AddComponent<Rigidbody>();
        body.SetIsKinematic(true);
        body.SetCollisionDetectionMode(mode);
        body.SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
        auto& hull = copy.AddComponent<engine::MeshCollider>();
        hull.SetConvex(true);
        const float x = 0.03f, y = 0.08f;
        hull.SetMesh({{-x, -y, -x},
                      {x, -y, -x},
                      {x, -y, x},
                      {-x, -y, x},
                      {-x, y, -x},
                      {x, y, -x},
                      {x, y, x},
                      {-x, y, x}},
                     {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                      1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7});
        return body;
    }
};

TEST_F(ThrownHullTest, AHeldHullWaitsThenFallsToRestOnItsLowestCorner) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody& body = Throwable({0, 1, 0}, CollisionDetectionMode::ContinuousDynamic);
    StepSeconds(0.5);
    EXPECT_NEAR(body.position().y, 1, 1e-4f) << "kinematic: held where it is";
    EXPECT_EQ(body.interpolation(), engine::RigidbodyInterpolation::Interpolate);

    body.SetIsKinematic(false);
    StepSeconds(2);
    EXPECT_NEAR(body.position().y, 0.08f, 0.02f);
    EXPECT_LT(std::abs(body.velocity().y), 0.05f);
}

TEST_F(ThrownHullTest, AFastThrowWithContinuousDetectionStopsAtAThinWall) {
    Box("Wall", {0, 1, 2}, {4, 4, 0.02f});
    Box("Zone", {0, 1, 1}, {4, 4, 0.02f}, "Default", true);  // a trigger on the way stops nothing
    struct Case {
        CollisionDetectionMode mode;
        bool stops;
    };
    for (const Case& c : {Case{CollisionDetectionMode::ContinuousDynamic, true},
                          Case{CollisionDetectionMode::Discrete, false}}) {
        SCOPED_TRACE(engine::EnumNameOf(c.mode));
        Rigidbody& body = Throwable({0, 1, 0}, c.mode);
        body.SetUseGravity(false);
        body.SetIsKinematic(false);
        // 60 m/s: three metres a step, the wall two centimetres thick.
        body.AddForce({0, 0, 60}, engine::ForceMode::VelocityChange);
        StepSeconds(0.2);
        EXPECT_EQ(body.position().z < 2, c.stops) << body.position().z;
        if (c.stops) {
            EXPECT_GT(body.position().z, 1.8f);
        }
        engine::DestroyImmediate(body.gameObject());
    }
}

}  // namespace
