/*
 * Loads a particle and a decal interaction from content files and checks that the values written
 * there reach the template, the results and the pool. Both tests take the same path: load the
 * asset by name, cast it to its concrete type, ask it for a result from a contact, process that
 * result and look at the pooled copy it placed. The content root is shared state, so a rig has to
 * be alive while an asset loads. The template stands for the asset and also serves as the key to
 * its pool.
 */
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/environment/EnvironmentContent.h"
#include "game/environment/collision_effects/interactions/decals/DecalInteractionResult.h"
#include "game/environment/collision_effects/interactions/decals/KnockDecalInteraction.h"
#include "game/environment/collision_effects/interactions/decals/KnockDecalPool.h"
#include "game/environment/collision_effects/interactions/particles/KnockParticleInteraction.h"
#include "game/environment/collision_effects/interactions/particles/KnockParticlePool.h"
#include "game/environment/collision_effects/interactions/particles/KnockParticles.h"
#include "game/environment/collision_effects/interactions/particles/ParticleInteractionResult.h"
#include "game/environment/knock_visual/KnockVisualRig.h"

namespace knock_visual_tests {

using Knock::Interactions::AlignmentAxis;
using Knock::Interactions::InteractionIntervalType;
using Knock::Interactions::KnockInteractionBase;
using Knock::Interactions::Decals::DecalInteractionResult;
using Knock::Interactions::Decals::KnockDecalInteraction;
using Knock::Interactions::Decals::KnockDecalPool;
using Knock::Interactions::Particles::KnockParticleInteraction;
using Knock::Interactions::Particles::KnockParticlePool;
using Knock::Interactions::Particles::KnockParticles;
using Knock::Interactions::Particles::ParticleInteractionResult;
using Knock::Interactions::Particles::ParticleRotationMode;
using Knock::Utility::ObjectPool::ObjectPoolFallbackMode;

// The base class has built the world and the manager before the content types are registered and
// the root moves to this folder. The root outlives the rig, so the destructor sets it to the
// general test content; without that, a later test would look for its assets here.
class ContentRig : public VisualRig {
public:
    ContentRig() {
        engine::RegisterRenderContent();
        MainGame::Environment::RegisterEnvironmentContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/environment/knock_visual/content");
    }
    ~ContentRig() { engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content"); }
};

TEST(KnockVisualContent, AParticleAssetBuildsItsTemplateAndEmitsByItsFields) {
    ContentRig rig;
    const auto asset = engine::Content::LoadAsset<KnockInteractionBase>("Knock/Dust");
    const auto* dust = dynamic_cast<const KnockParticleInteraction*>(asset.get());
    ASSERT_NE(dust, nullptr);
    auto* prefab = dynamic_cast<KnockParticles*>(dust->ParticlePrefab());
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(dust->ParticlePrefab(), prefab);  // built once
    EXPECT_EQ(prefab->gameObject().name(), "Dust");
    // The template is only a source for pooled copies, so it stays inactive and plays nothing in
    // the scene itself.
    EXPECT_FALSE(prefab->gameObject().activeInHierarchy());
    EXPECT_EQ(prefab->RotationMode(), ParticleRotationMode::AlignToVelocity);
    EXPECT_EQ(prefab->Axis(), AlignmentAxis::ZDown);

    // Rolls are off; a slide is on, at the plain speed (influence 0), 1.5 over the minimum of 1.
    EXPECT_EQ(dust->GetInteractionResult(rig.Contact(InteractionData::InteractionTypeRoll, {0, 0, 0}, 5)),
              nullptr);
    auto* slide = dynamic_cast<ParticleInteractionResult*>(
        dust->GetInteractionResult(rig.Contact(kSlide, {0, 0, 0}, 1.5f)));
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(slide->IsParticleLooped());
    EXPECT_EQ(slide->EmissionIntervalType(), InteractionIntervalType::Distance);
    EXPECT_FLOAT_EQ(slide->EmissionInterval().Min, 0.4f);
    // The result takes its effect from the pool while it is processed, so Particles() is read only
    // after this call.
    slide->Process(nullptr);
    ASSERT_NE(slide->Particles(), nullptr);
    EXPECT_EQ(slide->Particles()->gameObject().name(), "Dust_0");
    // The slide moves along +x and the asset's axis is ZDown, which turns +Z against the
    // direction, hence -x.
    EXPECT_TRUE(Near(slide->Particles()->transform().forward(), {-1, 0, 0}));  // against the velocity
    slide->Dispose();

    KnockParticlePool* pool = KnockParticlePool::GetOrCreate(prefab);
    EXPECT_EQ(pool->PoolSize(), 2);
    EXPECT_EQ(pool->FallbackMode(), ObjectPoolFallbackMode::Oldest);
}

TEST(KnockVisualContent, ADecalAssetBuildsItsTemplateAndPlacesByItsFields) {
    ContentRig rig;
    const auto asset = engine::Content::LoadAsset<KnockInteractionBase>("Knock/Scuffs");
    const auto* scuffs = dynamic_cast<const KnockDecalInteraction*>(asset.get());
    ASSERT_NE(scuffs, nullptr);
    ASSERT_NE(scuffs->DecalPrefab(), nullptr);
    EXPECT_EQ(scuffs->DecalPrefab()->gameObject().name(), "Scuff");

    EXPECT_EQ(scuffs->GetInteractionResult(rig.Contact(kSlide, {0, 0, 0})), nullptr);
    // This asset has the types the other way round from the particle one: a slide is refused and a
    // roll accepted.
    auto* roll = dynamic_cast<DecalInteractionResult*>(
        scuffs->GetInteractionResult(rig.Contact(InteractionData::InteractionTypeRoll, {1, 0, 0}, 1.5f)));
    ASSERT_NE(roll, nullptr);
    EXPECT_EQ(roll->CreationIntervalType(), InteractionIntervalType::Time);
    EXPECT_FLOAT_EQ(roll->CreationInterval().Max, 1);
    roll->Process(nullptr);
    ASSERT_NE(roll->Decal(), nullptr);
    EXPECT_EQ(roll->Decal()->gameObject().name(), "Scuff_0");
    KnockDecalPool* pool = KnockDecalPool::GetOrCreate(scuffs->DecalPrefab());
    EXPECT_EQ(roll->Decal()->transform().parent(),
              &pool->transform());  // not attached: "_parentToObject" off
    // The contact lies at {1, 0, 0} with its normal along +y, and the decal sits 0.02 along that
    // normal, so only y changes.
    EXPECT_TRUE(Near(roll->Decal()->transform().position(), {1, 0.02f, 0}));
    EXPECT_TRUE(Near(roll->Decal()->transform().up(), {0, 1, 0}));  // YUp along the normal
    EXPECT_EQ(pool->PoolSize(), 3);
    EXPECT_EQ(pool->FallbackMode(), ObjectPoolFallbackMode::LowerPriority);
    roll->Dispose();
}

}  // namespace knock_visual_tests
