/*
 * Checks the trigger that turns particle hits into collision records, placed either on the
 * particle system or on the object that is hit. On the system it sends for its main target with
 * the tags of the hit surface; on the hit object it sends for that object with the tags of the
 * sparks. One callback may carry many particles: it passes the event limit once, and then each
 * particle makes its own records. The rig builds the hits by hand and delivers them through the
 * particle system, so no simulation runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "KnockTriggerRig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/environment/collision_effects/triggers/KnockParticleCollisionTrigger.h"

namespace knock_particle_tests {

using Knock::Triggers::KnockParticleCollisionTrigger;
using namespace knock_trigger_rig;

// Bit 4, or 16, is kept apart from the sparks' tag of 1, so the tags in a record show which side
// they describe.
constexpr std::int32_t kWallTags = 1 << 4;

// Sparks (a particle system with its own collision-effect object) hitting a wall with one.
struct SparkRig : KnockTriggerRig {
    SparkRig() {
        sparkMaterial = Material("Spark", 1);
        wallMaterial = Material("Wall", kWallTags);
        sparks = &KnockObject("Sparks", sparkMaterial.get());
        system = &sparks->gameObject().AddComponent<engine::ParticleSystem>();
        wall = &KnockObject("Wall", wallMaterial.get());
        // The wall moves along the particles' path, so the relative velocity differs from the
        // particles' own: 5 - 1 = 4 seen from the sparks, 1 - 5 = -4 seen from the wall.
        wall->velocity = {{0, 0, 1}, {0, 0, 0}};
        wallCollider = &wall->gameObject().AddComponent<engine::BoxCollider>();
    }

    // Placed on the particle system, standing for the sparks' own object.
    KnockParticleCollisionTrigger& OnSystem(bool target = true) {
        // With `target` false the main target stays unset, although the same game object does have
        // a collision-effect object.
        auto& trigger = sparks->gameObject().AddComponent<KnockParticleCollisionTrigger>();
        trigger.SetParticles(system);
        if (target) trigger.SetMainTarget(sparks);
        // Watching the trigger puts its OnTriggered calls in the same list as the records, so
        // `received` grows by two for a record while `Sent()` gives the records alone.
        Watch(trigger);
        return trigger;
    }

    // All the particles go out in a single callback, spaced one unit apart on x so that each
    // record can be matched to its particle. Without a collider the hits land on the wall;
    // otherwise the callback names the object of the given collider.
    void Hit(int particles, engine::Component* collider = nullptr) {
        std::vector<engine::ParticleCollisionEvent> events;
        for (int i = 0; i < particles; ++i) {
            engine::ParticleCollisionEvent e;
            e.intersection = {static_cast<float>(i), 1, 0};
            e.normal = {0, 0, -1};
            e.velocity = {0, 0, 5};
            e.colliderComponent = collider ? collider : wallCollider;
            events.push_back(e);
        }
        system->DeliverCollisions(collider ? collider->gameObject() : wall->gameObject(), events);
    }

    std::shared_ptr<RecordingMaterial> sparkMaterial, wallMaterial;
    ScriptedKnockObject* sparks = nullptr;
    ScriptedKnockObject* wall = nullptr;
    engine::ParticleSystem* system = nullptr;
    engine::BoxCollider* wallCollider = nullptr;
};

TEST(KnockParticleCollisionTrigger, OnTheSystemEachHitParticleMakesARecordForTheMainTarget) {
    SparkRig rig;
    rig.OnSystem();
    rig.CountOneEvent();

    rig.Hit(10);

    EXPECT_TRUE(rig.CountedAnother());  // one event for the ten
    const auto sent = rig.Sent();
    ASSERT_EQ(sent.size(), 10u);
    // Ten OnTriggered entries and ten records. The entry at index 0 has no material, which shows
    // that the event is raised before the send.
    EXPECT_EQ(rig.received.size(), 20u);  // each raised OnTriggered first
    EXPECT_EQ(rig.received[0].material, nullptr);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const auto& [material, data] = sent[i];
        EXPECT_EQ(material, rig.sparkMaterial.get());
        EXPECT_EQ(data.InteractionType, InteractionData::InteractionTypeCollision);
        EXPECT_EQ(data.Point, engine::Vector3(static_cast<float>(i), 1, 0));
        EXPECT_EQ(data.Normal, engine::Vector3(0, 0, -1));
        EXPECT_EQ(data.Velocity, engine::Vector3(0, 0, 4));  // the particle's, less the wall's
        EXPECT_EQ(data.TagMask->Value, kWallTags);
        EXPECT_EQ(data.CompositionValue, 1.0f);
        EXPECT_EQ(data.ThisObject.Get(), &rig.sparks->gameObject());
        EXPECT_EQ(data.OtherObject.Get(), &rig.wall->gameObject());
    }
}

TEST(KnockParticleCollisionTrigger, TheGateRunsOncePerCallback) {
    SparkRig rig;
    rig.OnSystem();
    rig.CountOneEvent();
    // The limit is now used up, so the whole callback is dropped: none of the ten particles gets
    // through, and OnTriggered is not raised either.
    Knock::KnockManagerInstance::IncrementPhysicsInteractionsLimit();

    rig.Hit(10);

    EXPECT_TRUE(rig.received.empty());
}

TEST(KnockParticleCollisionTrigger, OnTheSystemWithoutAMainTargetEachParticleIsAnError) {
    SparkRig rig;
    rig.OnSystem(false);

    rig.Hit(3);

    EXPECT_TRUE(rig.received.empty());
    const auto log = rig.world.Log();
    // The trigger does not fall back to the collision-effect object beside it. The lookup fails
    // again for each particle, so three hits log three messages.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Unable to find Knock Object on GameObject Sparks"), 3);
}

TEST(KnockParticleCollisionTrigger, CompositionSendsEveryShareAtFullValue) {
    SparkRig rig;
    auto& trigger = rig.OnSystem();
    trigger.SetUseMaterialComposition(true);
    auto stone = rig.Material("Stone", 1 << 8);
    // The shares only decide which materials are reported. Each one gives a record with its own
    // tags, but both carry the value 1.0 and not 0.7 and 0.3.
    rig.wall->composition = {{rig.wallMaterial.get(), 0.7f}, {stone.get(), 0.3f}};

    rig.Hit(1);

    const auto sent = rig.Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].data.TagMask->Value, kWallTags);
    EXPECT_EQ(sent[1].data.TagMask->Value, 1 << 8);
    for (const auto& r : sent) {
        EXPECT_EQ(r.material, rig.sparkMaterial.get());
        EXPECT_EQ(r.data.CompositionValue, 1.0f);
        EXPECT_EQ(r.data.OtherObject.Get(), &rig.wall->gameObject());
    }
}

TEST(KnockParticleCollisionTrigger, AHitColliderWithoutAnObjectIsTaggedByItsMappedMaterial) {
    SparkRig rig;
    rig.OnSystem();
    auto felt = std::make_shared<engine::PhysicsMaterial2D>("Felt");
    auto cloth = rig.Material("Cloth", 1 << 3);
    // The board has no collision-effect object, so its tags can only be found through this mapping
    // from its 2D physics material.
    rig.Map(felt, cloth);
    auto& board = rig.world.Scene().CreateGameObject("Board");
    auto& collider = board.AddComponent<engine::Collider2D>();
    collider.SetSharedMaterial(felt);

    rig.Hit(1, &collider);

    const auto sent = rig.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].data.TagMask->Value, 1 << 3);
    EXPECT_EQ(sent[0].data.Velocity, engine::Vector3(0, 0, 5));  // no object: the board stands still
    EXPECT_EQ(sent[0].data.OtherObject.Get(), &board);
    // The ID is that of the collider's shared material; a component that is not a collider, such
    // as the particle system, gives 0.
    EXPECT_EQ(KnockParticleCollisionTrigger::getPhysicsMaterialID(&collider), felt->GetInstanceID());
    EXPECT_EQ(KnockParticleCollisionTrigger::getPhysicsMaterialID(rig.system), 0);
}

TEST(KnockParticleCollisionTrigger, OnTheHitObjectTheEffectIsTheObjectsOwn) {
    SparkRig rig;
    // Neither a particle system nor a main target is set here: on the hit object, the trigger
    // finds both sides from the callback.
    auto& trigger = rig.wall->gameObject().AddComponent<KnockParticleCollisionTrigger>();
    rig.Watch(trigger);

    rig.Hit(2);

    const auto sent = rig.Sent();
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& r : sent) {
        EXPECT_EQ(r.material, rig.wallMaterial.get());
        EXPECT_EQ(r.data.Velocity, engine::Vector3(0, 0, -4));  // the wall's, less the particle's
        // The tags now describe the other side, the sparks, while the record goes to the wall's
        // own material.
        EXPECT_EQ(r.data.TagMask->Value, rig.sparkMaterial->MaterialTagsMask().Value);
        EXPECT_EQ(r.data.ThisObject.Get(), &rig.wall->gameObject());
        EXPECT_EQ(r.data.OtherObject.Get(), &rig.wall->gameObject());
    }
}

}  // namespace knock_particle_tests
