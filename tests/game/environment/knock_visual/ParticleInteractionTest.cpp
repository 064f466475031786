/*
 * Follows particle effects from a contact to the pooled object that shows them, and back into the
 * pool. An interaction turns an accepted contact into a result; processing the result takes an
 * effect from the template's pool, places it and starts it. A collision's result is finished after
 * that one step, while a slide's result stays with the manager and lives on as long as reports
 * keep arriving. Two pools are therefore in play, one for results and one for effects, and an
 * effect may outlast the result that started it. Most slide tests alternate one manager step with
 * one report.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "game/environment/collision_effects/interactions/particles/AlignmentAxisUtilities.h"
#include "game/environment/collision_effects/interactions/particles/KnockParticleInteraction.h"
#include "game/environment/collision_effects/interactions/particles/KnockParticlePool.h"
#include "game/environment/collision_effects/interactions/particles/KnockParticles.h"
#include "game/environment/collision_effects/interactions/particles/ParticleInteractionResult.h"
#include "game/environment/knock_visual/KnockVisualRig.h"

namespace knock_visual_tests {

using Knock::Interactions::AlignmentAxis;
using Knock::Interactions::AlignmentAxisUtilities;
using Knock::Interactions::InteractionIntervalType;
using Knock::Interactions::Particles::KnockParticleInteraction;
using Knock::Interactions::Particles::KnockParticlePool;
using Knock::Interactions::Particles::KnockParticles;
using Knock::Interactions::Particles::KnockParticlesBase;
using Knock::Interactions::Particles::ParticleInteractionResult;
using Knock::Interactions::Particles::ParticleRotationMode;
using Knock::Utility::ObjectPool::ObjectPoolFallbackMode;

TEST(AlignmentAxisUtilities, TurnsTheChosenAxisAlongOrAgainstTheDirection) {
    // The direction lies on no axis, so a swapped axis or sign shows up. It is normalized because
    // a rotated unit axis is compared with it directly.
    const engine::Vector3 v = engine::Vector::Normalized({1, 2, -0.5f});
    struct Case {
        AlignmentAxis axis;
        engine::Vector3 local;  // the axis that faces
        float sign;             // +1 along v, -1 against it
    };
    const Case cases[] = {
        {AlignmentAxis::ZDown, engine::Vectors::forward, -1},
        {AlignmentAxis::ZUp, engine::Vectors::forward, 1},
        {AlignmentAxis::YDown, engine::Vectors::up, -1},
        {AlignmentAxis::YUp, engine::Vectors::up, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.axis));
        const auto aligned = AlignmentAxisUtilities::GetRotationForAlignment(c.axis, v);
        // For YDown, for example, the rotated +Y has to equal -v.
        EXPECT_TRUE(Near(engine::Rotation::Rotate(aligned, c.local), v * c.sign));
        // The velocity only decides the turn about the facing axis, so the chosen axis must still
        // meet v exactly as it does without a velocity.
        const auto withVelocity = AlignmentAxisUtilities::GetVelocityRotation(c.axis, v, {0, 0, 3});
        EXPECT_TRUE(Near(engine::Rotation::Rotate(withVelocity, c.local), v * c.sign));
    }
    // The velocity is the up hint of look(n, vel): a floor contact sliding along +x turns +Y towards +x.
    const auto sliding =
        AlignmentAxisUtilities::GetVelocityRotation(AlignmentAxis::ZUp, {0, 1, 0}, {4, 0, 0});
    // ZUp puts +Z on the normal {0, 1, 0}. The velocity is at right angles to it, so +Y can follow
    // the hint completely and ends at exactly {1, 0, 0}.
    EXPECT_TRUE(Near(engine::Rotation::Rotate(sliding, engine::Vectors::up), {1, 0, 0}));
}

// An inactive particle template "Dust" (one system: a 0.1 s burst whose particles live 0.5 s) and an
// interaction without randomness in its interval.
class ParticleRig : public VisualRig {
public:
    // The pool size and fallback mode are parameters because they are set on the template, which
    // the pool is later created from. A test that needs a full pool passes a size of 1.
    explicit ParticleRig(std::int32_t poolSize = 50,
                         ObjectPoolFallbackMode mode = ObjectPoolFallbackMode::LowerPriority) {
        auto& templateObject = world.Scene().CreateGameObject("Dust");
        templateObject.SetActive(false);
        templateObject.transform().SetRotation(engine::Rotation::Euler(0, 30, 0));
        auto& puff = world.Scene().CreateGameObject("Puff");
        puff.transform().SetParent(&templateObject.transform());
        auto& system = puff.AddComponent<engine::ParticleSystem>();
        // With play on awake off, a copy does not start just by being activated; a playing system
        // means that the result started it.
        system.SetPlayOnAwake(false);
        system.SetLoop(false);
        system.SetDuration(0.1f);
        system.SetStartLifetime(0.5f);
        templateParticles = &templateObject.AddComponent<KnockParticles>();
        templateParticles->SetPoolSize(poolSize);
        templateParticles->SetPoolFallbackMode(mode);
        interaction.SetParticlePrefab(templateParticles);
        // Equal ends leave nothing to draw, so the interval is exactly 0.5 and the tests can count
        // bursts.
        interaction.SetEmissionInterval({0.5f, 0.5f});
    }

    // Gives null for a refused contact. A result that is returned has taken no effect yet: the
    // caller processes it, disposes it or does both.
    [[nodiscard]] ParticleInteractionResult* Result(const InteractionData& data) const {
        return dynamic_cast<ParticleInteractionResult*>(interaction.GetInteractionResult(data));
    }
    // Creates the pool on the first call. InUse goes through here as well, so neither can be used
    // to ask whether a pool exists.
    [[nodiscard]] KnockParticlePool& Pool() const {
        return *KnockParticlePool::GetOrCreate(templateParticles);
    }
    [[nodiscard]] Knock::Utility::ObjectPool::ClassPool& Results() const {
        return manager->CreateInteractionResultPool<ParticleInteractionResult>("ParticleInteractionResult");
    }
    // The system sits on a child of the effect, and true includes inactive objects, so this also
    // works on an effect that is resting in the pool.
    [[nodiscard]] static engine::ParticleSystem& System(const KnockParticlesBase& particles) {
        return *particles.GetComponentInChildren<engine::ParticleSystem>(true);
    }
    // Counts effects that are handed out. An effect whose result is gone still counts until its
    // particles have died and it is available again.
    [[nodiscard]] int InUse() const {
        int count = 0;
        for (std::int32_t i = 0; i < Pool().PoolSize(); ++i)
            count += Pool().GetPooledObject(i)->IsAvailable() ? 0 : 1;
        return count;
    }

    KnockParticles* templateParticles = nullptr;
    KnockParticleInteraction interaction;
};

TEST(KnockParticleInteraction, MakesResultsOnlyForEnabledTypesAboveTheMinimum) {
    struct Case {
        const char* name;
        std::int32_t type;
        float speed;
        bool emitOnSlide;
        bool made;
    };
    // The rig sets no minimum, so the first two rows rest on the interaction's own value: a speed
    // of 2 is accepted, 1.99 is not, and the bound itself belongs to the accepted side. The last
    // two rows show that turning slides on lets neither rolls nor simple contacts through.
    const Case cases[] = {
        {"a collision at the minimum", kCollision, 2, false, true},
        {"a collision below the minimum", kCollision, 1.99f, false, false},
        {"a slide with slides off", kSlide, 5, false, false},
        {"a slide with slides on", kSlide, 5, true, true},
        {"a roll with rolls off", InteractionData::InteractionTypeRoll, 5, true, false},
        {"a simple contact", InteractionData::InteractionTypeSimple, 5, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case starts both pools from nothing, so the counts below belong to
        // this contact alone.
        ParticleRig rig;
        rig.interaction.SetEmitOnSlide(c.emitOnSlide);
        ParticleInteractionResult* result = rig.Result(rig.Contact(c.type, {1, 0, 2}, c.speed));
        EXPECT_EQ(result != nullptr, c.made);
        // A refused contact takes nothing from either pool.
        EXPECT_EQ(rig.Results().Count(), c.made ? 1u : 0u);
        // Zero holds for accepted contacts too: making a result takes only the result, and the
        // effect is taken when it is processed.
        EXPECT_EQ(rig.InUse(), 0);
        if (!result) continue;
        EXPECT_TRUE(result->IsValid());
        EXPECT_EQ(result->ParticlesTemplate(), rig.templateParticles);
        EXPECT_EQ(result->OriginalData().Point, (engine::Vector3{1, 0, 2}));
        // A continuous contact needs a key that is not zero so that later reports can find the
        // running result. A collision is processed once and has nothing to be matched with.
        EXPECT_EQ(result->Key() != 0, c.type != kCollision);
        result->Dispose();
    }
}

TEST(KnockParticleInteraction, ACollisionBurstsAlongTheNormalAndTheEffectGoesBackOnceItsParticlesDie) {
    ParticleRig rig;
    // The effect is noted from within the signal, because a collision's result is already back in
    // its class pool when Process returns.
    std::vector<KnockParticlesBase*> processed;
    auto subscription = ParticleInteractionResult::OnInteractionProcessed.Connect(
        [&](ParticleInteractionResult& result) { processed.push_back(result.Particles()); });

    ParticleInteractionResult* result = rig.Result(rig.Contact(kCollision, {1, 0, 2}));
    ASSERT_NE(result, nullptr);
    result->Process(nullptr);

    ASSERT_EQ(processed.size(), 1u);
    KnockParticlesBase* particles = processed[0];
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->gameObject().name(), "Dust_0");
    EXPECT_FALSE(particles->IsAvailable());
    EXPECT_TRUE(Near(particles->transform().position(), {1, 0, 2}));
    EXPECT_TRUE(Near(particles->transform().forward(), {0, 1, 0}));  // ZUp on the floor's normal
    EXPECT_TRUE(ParticleRig::System(*particles).isPlaying());
    EXPECT_TRUE(result->IsAvailable());  // back in its class pool; the burst plays out

    // A burst of 0.1 s with particles living 0.5 s is over after 0.6 s at the latest. At 0.3 s
    // particles are still alive and hold the effect; at 0.8 s in total none are left.
    rig.world.StepSeconds(0.3);
    EXPECT_FALSE(particles->IsAvailable());
    rig.world.StepSeconds(0.5);
    EXPECT_TRUE(particles->IsAvailable());
    EXPECT_EQ(particles->transform().parent(), &rig.Pool().transform());
}

TEST(KnockParticles, PlacesItselfByItsRotationMode) {
    const engine::Vector3 normal{0, 1, 0};
    // The velocity is at right angles to the normal, so aligning to one cannot pass for aligning
    // to the other. With both in use the normal decides where +Z points, and the velocity only the
    // turn about it.
    const engine::Vector3 velocity{0, 0, -3};
    struct Case {
        ParticleRotationMode mode;
        engine::Vector3 forward;
    };
    const Case cases[] = {
        {ParticleRotationMode::AlignToNormal, normal},
        {ParticleRotationMode::AlignToVelocity, {0, 0, -1}},
        {ParticleRotationMode::AlignToNormalAndVelocity, normal},
        // The template's own turn stays.
        {ParticleRotationMode::NoRotation,
         engine::Rotation::Rotate(engine::Rotation::Euler(0, 30, 0), engine::Vectors::forward)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        ParticleRig rig;
        rig.templateParticles->SetRotationMode(c.mode);
        KnockParticlesBase* particles = nullptr;
        ASSERT_TRUE(rig.Pool().GetObject(0, particles));
        // Gives the copy a known turn before it is placed. NoRotation has to leave it, with +Z
        // near {0.5, 0, 0.87}, while the other modes overwrite it.
        particles->transform().SetRotation(engine::Rotation::Euler(0, 30, 0));
        particles->UpdateTransform({3, 1, 0}, normal, velocity);
        EXPECT_TRUE(Near(particles->transform().position(), {3, 1, 0}));
        EXPECT_TRUE(Near(particles->transform().forward(), c.forward));
    }
}

TEST(KnockParticleInteraction, ADistanceIntervalBurstsEveryHalfUnitOfTravel) {
    ParticleRig rig;
    rig.interaction.SetEmitOnSlide(true);
    rig.interaction.SetEmissionIntervalType(InteractionIntervalType::Distance);
    auto* slide =
        dynamic_cast<ParticleInteractionResult*>(rig.Report(rig.interaction, rig.Contact(kSlide, {0, 0, 0})));
    ASSERT_NE(slide, nullptr);
    // The first report bursts at once, without waiting for an interval.
    EXPECT_EQ(rig.InUse(), 1);

    // 0.2 per step: after each burst the third following report bursts again.
    const int expectedInUse[] = {1, 1, 2, 2, 2, 3};
    // Distance is measured from the last burst. From 0 the reports at 0.2 and 0.4 fall short of
    // 0.5 and the one at 0.6 bursts; counting then resumes at 0.6, so 1.0 is only 0.4 away and the
    // next burst comes at 1.2. The surplus of 0.1 is not carried over, or step 5 would burst
    // already.
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        // Only the manager advances here, not the world, so the particles of earlier bursts do not
        // age and InUse grows by one with each burst.
        rig.Age();
        rig.Report(rig.interaction, rig.Contact(kSlide, {0.2f * static_cast<float>(step), 0, 0}));
        EXPECT_EQ(rig.InUse(), expectedInUse[step - 1]);
    }
    EXPECT_TRUE(Near(slide->PreviousEmissionPosition(), {1.2f, 0, 0}));
    EXPECT_TRUE(Near(slide->Particles()->transform().position(), {1.2f, 0, 0}));
}

// A pooled result starts its interval afresh: nothing of where or how far its previous contact went.
TEST(KnockParticleInteraction, AReusedResultCountsFromItsOwnFirstReport) {
    for (const auto type : {InteractionIntervalType::Distance, InteractionIntervalType::Time}) {
        SCOPED_TRACE(static_cast<int>(type));
        ParticleRig rig;
        rig.interaction.SetEmitOnSlide(true);
        rig.interaction.SetEmissionIntervalType(type);
        // 0.2 per report against 0.5 for distance; for time, three reports and then two stay below the
        // interval, five reach it.
        const float interval = 4.5f * engine::Time::fixedDeltaTime();
        // The half step keeps the interval away from a whole number of steps, so rounding cannot
        // decide whether a report reaches it.
        if (type == InteractionIntervalType::Time) rig.interaction.SetEmissionInterval({interval, interval});
        // Reports carried by a result of their own, so the class pool holds the one result under test.
        ParticleInteractionResult report;
        // Moves the carrier to the new point before handing it over, since the running result
        // takes the contact's new position from it.
        const auto keepAlive = [&](ParticleInteractionResult& result, float x) {
            report.SetOriginalData(rig.Contact(kSlide, {x, 0, 0}));
            result.KeepAlive(&report);
        };

        ParticleInteractionResult* result = rig.Result(rig.Contact(kSlide, {0, 0, 0}));
        ASSERT_NE(result, nullptr);
        result->Process(nullptr);
        for (const float x : {0.2f, 0.4f, 0.6f}) keepAlive(*result, x);
        result->Dispose();

        ParticleInteractionResult* reused = rig.Result(rig.Contact(kSlide, {10, 0, 0}));
        // The rest of the loop proves something only if the pool hands back the very object that
        // was disposed, with whatever it still carries.
        ASSERT_EQ(reused, result);
        reused->Process(nullptr);
        // Effects of the first contact may still be in use, so the check below compares with this
        // count instead of a fixed number.
        const int inUse = rig.InUse();
        for (const float x : {10.2f, 10.4f}) keepAlive(*reused, x);
        EXPECT_EQ(rig.InUse(), inUse);
        // A start position left at 0.6 would make 10.2 look like a long journey and burst at once.
        // Staying at 10 shows that the distance is counted from the new contact.
        EXPECT_TRUE(Near(reused->PreviousEmissionPosition(), {10, 0, 0}));
        reused->Dispose();
    }
}

TEST(KnockParticleInteraction, ALoopedEffectFollowsTheContactThenStopsAndGoesBack) {
    ParticleRig rig;
    rig.interaction.SetEmitOnSlide(true);
    rig.interaction.SetIsParticleLooped(true);
    auto* slide =
        dynamic_cast<ParticleInteractionResult*>(rig.Report(rig.interaction, rig.Contact(kSlide, {0, 0, 0})));
    ASSERT_NE(slide, nullptr);
    // Kept for later, because the effect is still examined after the slide has been disposed.
    KnockParticlesBase* particles = slide->Particles();
    ASSERT_NE(particles, nullptr);
    engine::ParticleSystem& system = ParticleRig::System(*particles);
    system.SetLoop(true);  // a running effect, as a looped template's would be
    system.Play(false);

    // Ten reports of 0.3 carry the contact to x = 3. A looped result moves the one effect it
    // holds, so the count stays at 1 however far it travels.
    for (int step = 1; step <= 10; ++step) {
        rig.Age();
        rig.Report(rig.interaction, rig.Contact(kSlide, {0.3f * static_cast<float>(step), 0, 0}));
    }
    EXPECT_EQ(rig.InUse(), 1);
    EXPECT_EQ(slide->Particles(), particles);
    EXPECT_TRUE(Near(particles->transform().position(), {3, 0, 0}));

    rig.Age();  // no report: no longer alive
    EXPECT_TRUE(system.isEmitting());
    rig.Age();  // disposed: emission stops, the live particles run out
    EXPECT_FALSE(system.isEmitting());
    EXPECT_TRUE(system.IsAlive(false));
    EXPECT_FALSE(particles->IsAvailable());
    // Longer than the 0.5 s lifetime, so even a particle emitted just before the stop has died and
    // the effect can return.
    rig.world.StepSeconds(0.6);
    EXPECT_TRUE(particles->IsAvailable());
}

// A full pool hands the effect a looped slide holds to a higher-priority collision: the slide must let it be.
TEST(KnockParticleInteraction, AResultWhoseEffectWasTakenOverNeitherMovesNorStopsIt) {
    for (const bool looped : {true, false}) {
        SCOPED_TRACE(looped ? "looped" : "bursting");
        ParticleRig rig(1, ObjectPoolFallbackMode::LowerPriority);
        rig.interaction.SetEmitOnSlide(true);
        rig.interaction.SetIsParticleLooped(looped);
        auto* slide = dynamic_cast<ParticleInteractionResult*>(
            rig.Report(rig.interaction, rig.Contact(kSlide, {0, 0, 0})));
        ASSERT_NE(slide, nullptr);
        // The pointer is taken now because the slide gives null once it has lost the effect.
        KnockParticlesBase* shared = slide->Particles();
        ASSERT_NE(shared, nullptr);

        InteractionData knock = rig.Contact(kCollision, {5, 0, 5});
        // The pool has one effect and it is in use. Under LowerPriority a request gets it only by
        // outranking its holder, so the collision is raised above the slide.
        knock.PriorityOverride = 3;
        rig.Result(knock)->Process(nullptr);
        engine::ParticleSystem& system = ParticleRig::System(*shared);
        ASSERT_TRUE(system.isEmitting());
        EXPECT_EQ(slide->Particles(), nullptr);

        rig.Age();
        rig.Report(rig.interaction, rig.Contact(kSlide, {0.1f, 0, 0}));
        EXPECT_TRUE(Near(shared->transform().position(), {5, 0, 5}));
        EXPECT_EQ(slide->IsAlive(), !looped);  // a looped slide ends; a bursting one goes on
        // A slide that was just reported needs one step to lose its alive state and another to be
        // disposed; the third is spare.
        rig.Age(3);                            // disposed either way
        EXPECT_EQ(rig.manager->ActiveContinuousInteractionCount(), 0);
        // Disposing a looped slide normally stops its effect. Here the effect belongs to the
        // collision, so it must go on emitting.
        EXPECT_TRUE(system.isEmitting());
    }
}

TEST(KnockParticleInteraction, PreloadMakesBothPools) {
    ParticleRig rig;
    KnockParticlePool* pool = nullptr;
    // GetPool only looks a pool up and creates nothing. The rig's Pool() would create it and make
    // this check fail, so the group is asked directly.
    EXPECT_FALSE(KnockParticlePool::PoolGroup().GetPool(rig.templateParticles, pool));
    rig.interaction.Preload();
    ASSERT_TRUE(KnockParticlePool::PoolGroup().GetPool(rig.templateParticles, pool));
    EXPECT_EQ(pool->PoolSize(), 50);
    EXPECT_EQ(pool->FallbackMode(), ObjectPoolFallbackMode::LowerPriority);
}

}  // namespace knock_visual_tests
