// Physics materials: how they bounce and rub in the simulation, their ids and their content, and when
// velocities are read before or after the solver.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "PhysicsFixture.h"
#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/scene/Instantiate.h"

namespace {

using engine::PhysicMaterial;
using engine::PhysicMaterialCombine;
using engine::Vector3;

// Static and dynamic friction get the same value, and friction and bounce the same combine mode,
// so one number and one mode describe a whole test case.
std::shared_ptr<PhysicMaterial> Material(float friction, float bounciness,
                                         PhysicMaterialCombine combine = PhysicMaterialCombine::Average) {
    auto material = std::make_shared<PhysicMaterial>("Test");
    material->SetDynamicFriction(friction);
    material->SetStaticFriction(friction);
    material->SetBounciness(bounciness);
    material->SetFrictionCombine(combine);
    material->SetBounceCombine(combine);
    return material;
}

class MaterialsTest : public hush_test::PhysicsTest {
protected:
    // One unit thick and centred at -0.5, so its top is y = 0. It reaches from -20 to 20 on X and
    // Z, which holds the lanes the tests lay out.
    MaterialsTest() { floor = &Box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }

    engine::Rigidbody& Ball(const Vector3& position, std::shared_ptr<const PhysicMaterial> material) {
        engine::GameObject& object = Object("Ball", position);
        // Switched off while it is put together, so the collider, its material and the constrained
        // body come into play at once. A null material is passed on as it is and means the
        // default.
        object.SetActive(false);
        auto& sphere = object.AddComponent<engine::SphereCollider>();
        sphere.SetSharedMaterial(std::move(material));
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        object.SetActive(true);
        return body;
    }

    engine::BoxCollider* floor;
};

// When the two sides name different modes, one of them decides for the pair. Each mixed pair here
// sets Average against another mode, and the other one wins; how the rest rank among themselves is
// not covered.
TEST_F(MaterialsTest, BouncinessCombinesByTheLaterModeOfTheTwoSides) {
    struct Case {
        const char* what;
        std::shared_ptr<PhysicMaterial> ball;
        std::shared_ptr<PhysicMaterial> floor;
        float restitution;  // the rebound's share of the impact speed
    };
    // The expected shares worked out: (1 + 0) / 2 = 0.5 against the default floor, max(0.8, 0) =
    // 0.8, min(1, 0) = 0, and 0.8 * 0.5 = 0.4.
    const Case cases[] = {
        {"no materials: the default does not bounce", nullptr, nullptr, 0},
        {"averaged with the default floor", Material(0.6f, 1), nullptr, 0.5f},
        {"both bouncy", Material(0.6f, 1), Material(0.6f, 1), 1},
        {"maximum wins over the floor's average", Material(0.6f, 0.8f, PhysicMaterialCombine::Maximum),
         Material(0.6f, 0), 0.8f},
        {"minimum wins over the floor's average", Material(0.6f, 1),
         Material(0.6f, 0, PhysicMaterialCombine::Minimum), 0},
        {"multiply", Material(0.6f, 0.8f, PhysicMaterialCombine::Multiply), Material(0.6f, 0.5f), 0.4f},
    };
    float x = -15;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        floor->SetSharedMaterial(c.floor);
        engine::Rigidbody& ball = Ball({x, 2, 0}, c.ball);
        x += 6;
        float impact = 0;
        float rebound = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const float before = ball.velocity().y;
            Step();
            const float after = ball.velocity().y;
            // In free fall each step makes the velocity more negative, so the first step that
            // raises it is the impact. The speed from before that step is kept, and the test for 0
            // keeps later steps from replacing it.
            if (before < 0 && after >= before + 1e-3f && impact == 0) impact = -before;
            // The peak upward speed counts. A ball that does not bounce leaves this at 0.
            if (impact > 0) rebound = std::max(rebound, after);
            if (impact > 0 && after < rebound) break;  // on its way back down
        }
        // Guards the division below and proves there was a real fall: a speed of 4 takes a drop of
        // about 0.8.
        ASSERT_GT(impact, 4);
        EXPECT_NEAR(rebound / impact, c.restitution, 0.12f);
        // Gone before the next case changes the material of the floor they all share.
        engine::DestroyImmediate(ball.gameObject());
    }
}

TEST_F(MaterialsTest, FrictionSlowsASlidingBoxByTheCombinedDynamicFriction) {
    struct Case {
        const char* what;
        std::shared_ptr<PhysicMaterial> box;
        std::shared_ptr<PhysicMaterial> floor;
        float friction;
    };
    // A missing material beside a real one counts as the default friction of 0.6: (0.2 + 0.6) / 2
    // = 0.4. With none on either side the expected value is 0.25, not 0.6, so that pair is a case
    // of its own.
    const Case cases[] = {
        {"ice on ice", Material(0, 0), Material(0, 0), 0},
        {"averaged", Material(0.2f, 0), Material(0.6f, 0), 0.4f},
        {"multiplied", Material(0.5f, 0, PhysicMaterialCombine::Multiply), Material(0.5f, 0), 0.25f},
        {"against the default material", Material(0.2f, 0), nullptr, 0.4f},
        {"no material on either side", nullptr, nullptr, 0.25f},
    };
    // Lanes are spaced along Z because the boxes slide along X.
    float z = -15;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        floor->SetSharedMaterial(c.floor);
        engine::BoxCollider& box = Box("Crate", {0, 0.5f, z}, {1, 1, 1});
        z += 6;
        box.SetSharedMaterial(c.box);
        box.gameObject().SetActive(false);
        auto& body = box.gameObject().AddComponent<engine::Rigidbody>();
        // Without this, friction at the base could tip the box instead of just slowing it.
        body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        box.gameObject().SetActive(true);
        Step(5);  // settle on the floor
        body.SetVelocity({5, 0, 0});
        StepSeconds(0.3);
        // Friction stops a body but does not reverse it, hence the floor of 0. The tolerance below
        // is less than the 0.44 between the results for 0.4 and 0.25, so these two stay
        // distinguishable.
        const float expected = std::max(0.f, 5 - c.friction * 9.81f * 0.3f);
        EXPECT_NEAR(body.velocity().x, expected, 0.35f);
        engine::DestroyImmediate(box.gameObject());
    }
}

// Records the ball's vertical velocity where the game reads it: before the step and inside the message.
class VelocityProbe final : public engine::Behaviour {
public:
    void FixedUpdate() override { inFixedUpdate = GetComponent<engine::Rigidbody>()->velocity().y; }
    void OnCollisionEnter(const engine::Collision&) override {
        // Only the first impact is kept. FixedUpdate ran earlier in the same step, so
        // inFixedUpdate still holds the velocity the ball took into it.
        if (!entered) {
            lastBeforeImpact = inFixedUpdate;
            inMessage = GetComponent<engine::Rigidbody>()->velocity().y;
            entered = true;
        }
    }
    float inFixedUpdate = 0;
    float lastBeforeImpact = 0;
    float inMessage = 0;
    bool entered = false;
};

// With full bounciness on both sides the velocity flips its sign at the impact, so a value from
// before the solver cannot pass for one from after it.
TEST_F(MaterialsTest, VelocityIsPreStepInFixedUpdateAndPostSolveInCollisionMessages) {
    floor->SetSharedMaterial(Material(0.6f, 1));
    engine::Rigidbody& ball = Ball({0, 2, 0}, Material(0.6f, 1));
    auto& probe = ball.gameObject().AddComponent<VelocityProbe>();
    StepSeconds(1);
    ASSERT_TRUE(probe.entered);
    EXPECT_LT(probe.lastBeforeImpact, -4) << "falling as it goes into the step";
    EXPECT_GT(probe.inMessage, 4) << "already bouncing back in the message";
}

TEST_F(MaterialsTest, EveryMaterialHasItsOwnIdAndCollidersShareAndCopyTheirs) {
    const auto a = Material(0.5f, 0);
    const auto b = Material(0.5f, 0);
    const PhysicMaterial copy(*a);
    // A set drops duplicates, so a size of 3 proves the ids differ, even for equal values and for
    // a copy. It is sorted too, so checking the first id for > 0 covers the others.
    const std::set<std::int32_t> ids{a->GetInstanceID(), b->GetInstanceID(), copy.GetInstanceID()};
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_GT(*ids.begin(), 0);
    EXPECT_EQ(copy.dynamicFriction(), 0.5f);

    floor->SetSharedMaterial(a);
    engine::GameObject& clone = engine::Instantiate(floor->gameObject());
    // Compares pointers: the clone refers to the same material, not to an equal one.
    EXPECT_EQ(clone.GetComponent<engine::BoxCollider>()->sharedMaterial(), a);
    EXPECT_EQ(engine::PhysicMaterial().bounciness(), 0);
    EXPECT_EQ(engine::PhysicMaterial().dynamicFriction(), 0.6f);
}

class MaterialsContentTest : public hush_test::PhysicsTest {
protected:
    // Runs for each test of this fixture, which is fine because registering again does nothing.
    MaterialsContentTest() {
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/physics/content");
        engine::Physics::RegisterContent();
    }
};

TEST_F(MaterialsContentTest, AMaterialAssetIsOneSharedMaterialAndBadValuesAreRefusedByName) {
    const auto wood = engine::Content::LoadAsset<PhysicMaterial>("Materials/Wood");
    EXPECT_EQ(wood->name(), "Wood");
    EXPECT_FLOAT_EQ(wood->dynamicFriction(), 0.45f);
    EXPECT_FLOAT_EQ(wood->bounciness(), 0.3f);
    EXPECT_EQ(wood->bounceCombine(), PhysicMaterialCombine::Maximum);
    // A second load gives the same id, so both loads yield one material; the plank's collider
    // below must point to it as well.
    EXPECT_EQ(engine::Content::LoadAsset<PhysicMaterial>("Materials/Wood")->GetInstanceID(),
              wood->GetInstanceID());

    engine::GameObject& plank = engine::Content::Instantiate(*engine::Content::LoadTemplate("Plank"));
    EXPECT_EQ(plank.GetComponent<engine::BoxCollider>()->sharedMaterial(), wood);

    try {
        (void)engine::Content::LoadAsset<PhysicMaterial>("Materials/Rubbery");
        // Reached only if the load did not throw.
        ADD_FAILURE() << "loaded";
    } catch (const engine::ContentException& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("bounciness"));
    }
}

}  // namespace
