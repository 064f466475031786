/*
 * Loads a scene from content and checks that the trigger components in it carry the values set
 * there, in both their 3D and 2D forms. The test then supplies what it gives in code (materials,
 * velocities and the journal) and hands contact reports straight to OnCollisionEnter, with no
 * simulated impact. The records collected in the rig show by their material tags which object each
 * trigger spoke for. Component registration and the content root have to be in place before the
 * scene loads, and the root is changed again at the end.
 */
#include <gtest/gtest.h>

#include "KnockTriggersRig.h"
#include "engine/content/Content.h"
#include "engine/physics/Physics.h"
#include "game/environment/EnvironmentContent.h"
#include "game/environment/collision_effects/triggers/KnockCollisionTrigger.h"
#include "game/environment/collision_effects/triggers/KnockCollisionTriggerWithCooldown.h"
#include "game/environment/collision_effects/triggers/KnockSimpleCollisionTrigger.h"
#include "game/environment/collision_effects/triggers/KnockSpeculativeCollisionTrigger.h"
#include "game/environment/collision_effects/triggers/KnockVelocityCollisionTrigger.h"

namespace knock_triggers_test {

using namespace Knock::Triggers;

// Placed triggers get their editor values, and their first activation decides whether the main target
// counts: the plain trigger's does, the velocity trigger's waits for code to set it.
TEST(KnockCollisionTriggerContent, ScenesSetTheTriggersAndTheFirstActivationReadsTheTarget) {
    KnockTriggersRig rig;
    engine::Physics::RegisterContent();
    MainGame::Environment::RegisterEnvironmentContent();
    // The test's own components are registered under string names before loading, because the
    // lookups of NoiseProbe below rely on the loader having created them.
    engine::Content::RegisterComponent<ScriptedKnockObject>("KnockTriggersTestObject");
    engine::Content::RegisterComponent<NoiseProbe>("KnockTriggersTestNoise");
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/environment/knock_triggers/content");
    const auto roots = engine::Content::LoadSceneInto("KnockCollisionTriggers", rig.world.Scene());
    // Stops the test here on a wrong count, since roots[0] to roots[2] are indexed without further
    // checks.
    ASSERT_EQ(roots.size(), 3u);
    engine::GameObject& brick = *roots[0];
    engine::GameObject& handle = brick.transform().GetChild(0).gameObject();
    engine::GameObject& floor = *roots[1];
    // Tags 1, 2 and 4 differ, so the mask on a received record tells brick, handle and floor
    // apart.
    KnockTriggersRig::Knock(brick).primary = rig.Material("Brick", 1);
    KnockTriggersRig::Knock(handle).primary = rig.Material("Handle", 2);
    KnockTriggersRig::Knock(floor).primary = rig.Material("Floor", 4);
    // Both possible speakers move at 2, fast enough that the contact is not dropped as a resting
    // one, whichever of them the trigger picks.
    for (auto* knock : {&KnockTriggersRig::Knock(brick), &KnockTriggersRig::Knock(handle)})
        knock->velocity.LinearVelocity = {0, -2, 0};
    brick.GetComponent<NoiseProbe>()->journal = &rig.journal;

    auto& plain = *brick.GetComponent<KnockCollisionTrigger3D>();
    EXPECT_TRUE(plain.Enabled());
    EXPECT_EQ(plain.ContactMode(), KnockTriggerContactMode::Multiple);
    EXPECT_TRUE(plain.HighPriority());
    EXPECT_FALSE(plain.UseMaterialComposition());
    EXPECT_NE(plain.SurfaceManager(), nullptr);
    EXPECT_EQ(plain.HearableSound(), brick.GetComponent<NoiseProbe>());
    EXPECT_EQ(plain.MainTarget(), &KnockTriggersRig::Knock(brick));
    EXPECT_FLOAT_EQ(brick.GetComponent<KnockCollisionTriggerWithCooldown3D>()->Cooldown(), 2);
    auto& velocity = *brick.GetComponent<KnockVelocityCollisionTrigger3D>();
    EXPECT_FLOAT_EQ(velocity.VelocityChangeInfluence(), 0.25f);
    ASSERT_NE(velocity.RigidbodyWrapper(), nullptr);
    auto& speculative = *brick.GetComponent<KnockSpeculativeCollisionTrigger3D>();
    EXPECT_EQ(speculative.MaxCollisionsPerFrame(), 3);
    EXPECT_FLOAT_EQ(speculative.ContactPointComparisonThreshold(), 0.01f);
    EXPECT_EQ(speculative.ContactPointLifetime(), 4);
    EXPECT_EQ(roots[2]->GetComponent<KnockCollisionTrigger2D>()->ContactMode(),
              KnockTriggerContactMode::SingleAverage);
    EXPECT_FLOAT_EQ(roots[2]->GetComponent<KnockCollisionTriggerWithCooldown2D>()->Cooldown(), 0.5f);
    EXPECT_NE(roots[2]->GetComponent<KnockSimpleCollisionTrigger2D>(), nullptr);
    EXPECT_NE(roots[2]->GetComponent<KnockSimpleCollisionTrigger3D>(), nullptr);
    EXPECT_NE(roots[2]->GetComponent<KnockVelocityCollisionTrigger2D>(), nullptr);
    EXPECT_NE(roots[2]->GetComponent<KnockSpeculativeCollisionTrigger2D>(), nullptr);

    // A contact of the child collider: the plain trigger speaks for the brick, the velocity trigger for the
    // handle's own object.
    plain.OnCollisionEnter(KnockTriggersRig::Report(handle, floor, {{0, 0, 0}}));
    velocity.OnCollisionEnter(KnockTriggersRig::Report(handle, floor, {{0, 0, 0}}));
    ASSERT_EQ(rig.received.size(), 2u);
    EXPECT_EQ(rig.received[0].material->MaterialTagsMask().Value, 1);
    EXPECT_EQ(rig.received[1].material->MaterialTagsMask().Value, 2);
    // The noise has to be the first journal entry, ahead of the records from both triggers.
    EXPECT_EQ(rig.journal.front(), "noise");

    // Content is reached through static calls, so its cache and root outlive this test. They are
    // reset so that a later test does not read from this test's directory.
    engine::Content::ClearCache();
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
}

}  // namespace knock_triggers_test
