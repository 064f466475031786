/*
 * Loads settings and scene files through the content system and checks the physics world they
 * produce. The fixture sets the content root and registers the physics types before a test body
 * runs. One test applies the settings, loads a scene, then mixes queries and stepping to see that
 * the fields took effect. The other loads a scene with a misspelt field and expects an error that
 * locates it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/content/Content.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::Content;
using engine::LayerMask;
using engine::Physics;
using engine::QueryTriggerInteraction;

class PhysicsContentTest : public hush_test::PhysicsTest {
protected:
    PhysicsContentTest() {
        Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/physics/content");
        Physics::RegisterContent();
        Physics::RegisterContent();  // a second time does nothing
    }
};

TEST_F(PhysicsContentTest, SceneFileCollidersAndSettingsBecomeTheWorld) {
    Physics::ApplySettings(*Content::LoadAsset<engine::PhysicsSettings>("Physics"));
    EXPECT_EQ(LayerMask::NameToLayer("Glass"), 21);
    EXPECT_FALSE(Physics::queriesHitTriggers());
    Content::LoadSceneInto("Level", scenes.ActiveScene());
    auto& world = engine::PhysicsWorld::Current();
    EXPECT_EQ(world.colliderCount(), 6);  // "Off" is disabled
    EXPECT_EQ(world.bodyCount(), 2);

    // Static geometry and the trigger, by the settings' trigger choice.
    EXPECT_EQ(hush_test::NameOf(Physics::Raycast({0, 5, 5}, {0, -1, 0})), "Floor");
    // The same ray as above, but Collide overrides the queriesHitTriggers setting for this call,
    // so the trigger above the floor becomes the nearest hit.
    EXPECT_EQ(hush_test::NameOf(Physics::Raycast({0, 5, 5}, {0, -1, 0}, 10, Physics::AllLayers,
                                                 QueryTriggerInteraction::Collide)),
              "Zone");
    EXPECT_EQ(hush_test::NameOf(Physics::Raycast({0, 5, -5}, {0, -1, 0})), "Floor");
    // The mesh is scaled by its object: 4 x 4 at y = 1.
    const auto shelf = Physics::Raycast({-6.5f, 5, 1.5f}, {0, -1, 0});
    // Must be an ASSERT: the next lines dereference shelf. From y = 5 down to y = 1 gives the
    // distance of 4.
    ASSERT_EQ(hush_test::NameOf(shelf), "Shelf");
    EXPECT_NEAR(shelf->distance, 4, 1e-4f);
    EXPECT_EQ(shelf->triangleIndex, 0);

    StepSeconds(2);
    auto* crate = scenes.ActiveScene().Find("Crate");
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
    EXPECT_EQ(crate->GetComponent<engine::Rigidbody>()->mass(), 2);
    EXPECT_EQ(crate->GetComponent<engine::Rigidbody>()->interpolation(),
              engine::RigidbodyInterpolation::Interpolate);
    // "Push" does not meet "Default": the ghost fell through the floor.
    EXPECT_LT(scenes.ActiveScene().Find("Ghost")->transform().position().y, -5);

    auto* mover = scenes.ActiveScene().Find("Player")->GetComponent<engine::CharacterMover>();
    ASSERT_TRUE(mover);
    EXPECT_TRUE(mover->extendedSensorRange());
    // At most 50 moves of 0.1, so 5 units of descent; the check after the loop tells landing from
    // running out of moves.
    for (int i = 0; i < 50 && !mover->isGrounded(); ++i) mover->Move({0, -0.1f, 0});
    EXPECT_TRUE(mover->isGrounded());
    EXPECT_NEAR(mover->transform().position().y, 0.02f, 2e-3f);
}

TEST_F(PhysicsContentTest, AnUnknownFieldNamesTheFile) {
    try {
        Content::LoadSceneInto("Broken", scenes.ActiveScene());
        // FAIL returns from the test, so the collider count below is read only after a throw.
        FAIL() << "no error";
    } catch (const engine::ContentException& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr(
                                      "Broken.json: $[0].components[0].sise: unknown field of BoxCollider"));
    }
    // A load that fails must leave no collider behind in the world.
    EXPECT_EQ(engine::PhysicsWorld::Current().colliderCount(), 0);
}

}  // namespace
