/*
 * Checks the triggers that react to volumes a body enters or stays in. An enter event has to pass
 * the trigger's own switch, the volume check and the step's limit before the noise source is
 * invoked and a record goes to the bottle's material with the zone's tags. Stay triggers send
 * slides by the same route. Most tests call the message methods directly on a rig with one bottle
 * and one zone; the last two groups load the triggers from a scene and run real physics steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "KnockTriggerRig.h"
#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "game/environment/EnvironmentContent.h"
#include "game/environment/collision_effects/triggers/KnockOnTrigger.h"
#include "game/environment/collision_effects/triggers/KnockParticleCollisionTrigger.h"
#include "game/environment/collision_effects/triggers/KnockSlideAndRollTrigger.h"

namespace knock_on_trigger_tests {

using Knock::Triggers::KnockOnTriggerEnter2D;
using Knock::Triggers::KnockOnTriggerEnter3D;
using Knock::Triggers::KnockOnTriggerStay2D;
using Knock::Triggers::KnockOnTriggerStay3D;
using Knock::Triggers::RollMode;
using Knock::Triggers::SlideMode;
using namespace knock_trigger_rig;

// Bit 6, or 64, differs from the bottle's tag of 1, so a record's tag mask shows that it was taken
// from the zone.
constexpr std::int32_t kZoneTags = 1 << 6;

// A bottle at (1, 2, 3) that flies into a zone; the zone's collider and its physics material are set per
// test.
struct VolumeRig : KnockTriggerRig {
    // The noise source writes to the same list as the materials, which lets the tests check that
    // the noise comes before the record.
    VolumeRig() {
        bottleMaterial = Material("Bottle", 1);
        zoneMaterial = Material("Zone", kZoneTags);
        bottle = &KnockObject("Bottle", bottleMaterial.get());
        bottle->transform().SetPosition({1, 2, 3});
        bottle->velocity = {{0, -4, 0}, {0, 0, 0}};
        noise = &bottle->gameObject().AddComponent<NoiseSource>();
        noise->log = &received;
        zone = &KnockObject("Zone", zoneMaterial.get());
        zoneCollider = &zone->gameObject().AddComponent<engine::BoxCollider>();
    }

    // Passing false for `physicMaterial` leaves the collider's material alone and does not clear
    // one set earlier, so a test that needs a volume without a material must not have asked for
    // one before on the same rig.
    void ZoneIs(bool trigger, bool physicMaterial) {
        zoneCollider->SetIsTrigger(trigger);
        if (physicMaterial)
            zoneCollider->SetSharedMaterial(std::make_shared<engine::PhysicMaterial>("Water"));
    }

    // The collision-effect objects get raw pointers to these materials, so the rig has to hold
    // them for as long as the objects may send.
    std::shared_ptr<RecordingMaterial> bottleMaterial, zoneMaterial;
    ScriptedKnockObject* bottle = nullptr;
    ScriptedKnockObject* zone = nullptr;
    // Points to a component of the bottle. The test that destroys the component must not use this
    // pointer after the next world step.
    NoiseSource* noise = nullptr;
    engine::BoxCollider* zoneCollider = nullptr;
};

TEST(KnockOnTriggerEnter3D, EnteringAVolumeMakesTheNoiseThenACollisionAtTheTrigger) {
    VolumeRig rig;
    auto& trigger = rig.bottle->gameObject().AddComponent<KnockOnTriggerEnter3D>();
    trigger.SetHearableSound(rig.noise);
    rig.ZoneIs(true, true);
    rig.bottle->velocity = {};  // at rest: a volume with a physics material is never filtered

    trigger.OnTriggerEnter(*rig.zoneCollider);

    ASSERT_EQ(rig.received.size(), 2u);
    EXPECT_EQ(rig.received[0].data.InteractionType, NoiseSource::kNoise);
    // Entry 0 is the noise, so the collision record is the second entry.
    const auto& [material, data] = rig.received[1];
    EXPECT_EQ(material, rig.bottleMaterial.get());
    EXPECT_EQ(data.InteractionType, InteractionData::InteractionTypeCollision);
    // A volume message carries no contact, so the point is the bottle's own position and the
    // normal stays zero.
    EXPECT_EQ(data.Point, engine::Vector3(1, 2, 3));
    EXPECT_EQ(data.Normal, engine::Vector3(0, 0, 0));
    ASSERT_TRUE(data.TagMask.has_value());
    EXPECT_EQ(data.TagMask->Value, kZoneTags);
    EXPECT_EQ(data.CompositionValue, 1.0f);
    EXPECT_EQ(data.ThisObject.Get(), &rig.bottle->gameObject());
    EXPECT_EQ(data.OtherObject.Get(), &rig.zone->gameObject());
}

TEST(KnockOnTriggerEnter3D, OnlyAVolumeWithAPhysicsMaterialCountsAndSounds) {
    // `counted` and `entries` are separate because an event can use up a place in the step without
    // being heard. The volume without a physics material does just that in 3D, although the bottle
    // moves at speed 4, while a solid collider or a disabled trigger is turned away before the
    // count.
    struct Case {
        const char* name;
        bool trigger;
        bool physicMaterial;
        bool enabled;
        bool counted;
        std::size_t entries;  // noises and records
    };
    const Case cases[] = {
        {"solid collider", false, true, true, false, 0},
        {"volume without a material", true, false, true, true, 0},
        {"volume with a material", true, true, true, true, 2},
        {"disabled trigger", true, true, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VolumeRig rig;
        auto& trigger = rig.bottle->gameObject().AddComponent<KnockOnTriggerEnter3D>();
        trigger.SetHearableSound(rig.noise);
        trigger.SetTriggerEnabled(c.enabled);
        rig.ZoneIs(c.trigger, c.physicMaterial);
        // One event is counted beforehand, so that the check after the call can tell whether the
        // trigger added another.
        rig.CountOneEvent();

        trigger.OnTriggerEnter(*rig.zoneCollider);

        EXPECT_EQ(rig.CountedAnother(), c.counted);
        EXPECT_EQ(rig.received.size(), c.entries);
    }
}

TEST(KnockOnTriggerEnter3D, TheStepsLimitDropsTheEventSilently) {
    VolumeRig rig;
    auto& trigger = rig.bottle->gameObject().AddComponent<KnockOnTriggerEnter3D>();
    trigger.SetHearableSound(rig.noise);
    rig.ZoneIs(true, true);
    rig.CountOneEvent();
    // With one event counted, a normal trigger still gets through, as the table test above shows.
    // After this call it does not, so the call uses up room in the step and does not widen the
    // limit.
    Knock::KnockManagerInstance::IncrementPhysicsInteractionsLimit();

    trigger.OnTriggerEnter(*rig.zoneCollider);
    EXPECT_TRUE(rig.received.empty());

    // High priority passes the limit that stopped the same event a moment ago, and both the noise
    // and the record come through. The earlier attempt left no noise behind, so the limit is
    // checked before the noise is made.
    trigger.SetHighPriority(true);
    trigger.OnTriggerEnter(*rig.zoneCollider);
    EXPECT_EQ(rig.received.size(), 2u);
}

TEST(KnockOnTriggerEnter3D, ANoiseSourceThatIsGoneIsSkipped) {
    VolumeRig rig;
    auto& trigger = rig.bottle->gameObject().AddComponent<KnockOnTriggerEnter3D>();
    trigger.SetHearableSound(rig.noise);
    rig.ZoneIs(true, true);
    // The step lets the destruction take effect. The trigger still holds its reference to the
    // noise source, and must find it gone and go on to send the record.
    engine::Destroy(*rig.noise);
    rig.world.Step();

    trigger.OnTriggerEnter(*rig.zoneCollider);

    ASSERT_EQ(rig.received.size(), 1u);
    EXPECT_EQ(rig.received[0].material, rig.bottleMaterial.get());
}

TEST(KnockOnTriggerEnter2D, ARestingBodyInAVolumeWithoutAMaterialIsQuiet) {
    for (const bool moving : {false, true}) {
        SCOPED_TRACE(moving);
        VolumeRig rig;
        auto& trigger = rig.bottle->gameObject().AddComponent<KnockOnTriggerEnter2D>();
        auto& zone2D = rig.zone->gameObject().AddComponent<engine::Collider2D>();
        // The zone is at rest, so these are the relative speeds: 0.1 counts as resting and 0.5 as
        // moving, which puts the limit between them. Unlike the 3D enter trigger, the 2D one does
        // send for a moving body when the volume has no material.
        rig.bottle->velocity = {{moving ? 0.5f : 0.1f, 0, 0}, {0, 0, 0}};

        trigger.OnTriggerEnter2D(zone2D);

        const auto sent = rig.Sent();
        ASSERT_EQ(sent.size(), moving ? 1u : 0u);
        if (moving) {
            EXPECT_EQ(sent[0].data.Point, engine::Vector3(1, 2, 3));
            EXPECT_EQ(sent[0].data.OtherObject.Get(), &rig.zone->gameObject());
        }
    }
}

TEST(KnockOnTriggerStay3D, ATriggerWithoutACollisionEffectObjectSaysSoEachStep) {
    VolumeRig rig;
    auto& ghost = rig.world.Scene().CreateGameObject("Ghost");
    auto& stay = ghost.AddComponent<KnockOnTriggerStay3D>();
    rig.ZoneIs(true, true);

    // Two calls must give two log lines: the message is not held back after the first time.
    stay.OnTriggerStay(*rig.zoneCollider);
    stay.OnTriggerStay(*rig.zoneCollider);

    EXPECT_TRUE(rig.received.empty());
    const auto log = rig.world.Log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Unable to find Knock Object on GameObject Ghost"), 2);
}

TEST(KnockOnTriggerStay, StayTriggersSendOnlySlidesWhateverTheirRollMode) {
    VolumeRig rig;
    auto& stay3D = rig.bottle->gameObject().AddComponent<KnockOnTriggerStay3D>();
    auto& stay2D = rig.bottle->gameObject().AddComponent<KnockOnTriggerStay2D>();
    auto& zone2D = rig.zone->gameObject().AddComponent<engine::Collider2D>();
    // The casts give both triggers their common base type, since a braced list in a range-for
    // needs elements of one type.
    for (auto* stay : {static_cast<Knock::Triggers::KnockSingleContactSlideAndRollTriggerBase*>(&stay3D),
                       static_cast<Knock::Triggers::KnockSingleContactSlideAndRollTriggerBase*>(&stay2D)}) {
        // Asks for the opposite of what a stay trigger does, so that the slides below cannot come
        // from the modes set here.
        stay->SetSlideMode(SlideMode::None);
        stay->SetRollMode(RollMode::Normal);
    }
    rig.ZoneIs(true, false);                         // no material: the step goes on, the body moves
    rig.bottle->velocity = {{0, -1, 0}, {0, 0, 0}};  // slow enough for a full roll, were one sent
    rig.zone->velocity = {{0, 0, 2}, {0, 0, 0}};

    stay3D.OnTriggerStay(*rig.zoneCollider);
    stay2D.OnTriggerStay2D(zone2D);

    const auto sent = rig.Sent();
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& r : sent) {
        EXPECT_EQ(r.data.InteractionType, InteractionData::InteractionTypeSlide);
        // The bottle's velocity less the zone's: (0, -1, 0) - (0, 0, 2) = (0, -1, -2).
        EXPECT_EQ(r.data.Velocity, engine::Vector3(0, -1, -2));
        EXPECT_EQ(r.data.Point, engine::Vector3(1, 2, 3));
        EXPECT_EQ(r.data.Normal, engine::Vector3(0, 0, 0));
    }
    // The modes set above have not held: once the steps have run, the stay triggers read as
    // sliding normally and not rolling.
    EXPECT_EQ(stay3D.RollMode(), RollMode::None);
    EXPECT_EQ(stay3D.SlideMode(), SlideMode::Normal);
    EXPECT_EQ(stay2D.RollMode(), RollMode::None);
}

TEST(KnockOnTriggerStay3D, ASolidColliderIsNeitherCountedNorReported) {
    VolumeRig rig;
    auto& stay = rig.bottle->gameObject().AddComponent<KnockOnTriggerStay3D>();
    // The collider has a physics material, so being solid is the one thing that keeps it out.
    rig.ZoneIs(false, true);
    rig.CountOneEvent();

    stay.OnTriggerStay(*rig.zoneCollider);

    EXPECT_FALSE(rig.CountedAnother());
    EXPECT_TRUE(rig.received.empty());
}

}  // namespace knock_on_trigger_tests

namespace knock_trigger_content_tests {

using namespace Knock::Triggers;

TEST(KnockTriggerContent, ScenesSetTheTriggersAndTheirReferences) {
    knock_trigger_rig::KnockTriggerRig rig;
    // Component types have to be registered before the scene is loaded, as the loader creates them
    // by their registered names. The test's own noise source needs an entry too.
    MainGame::Environment::RegisterEnvironmentContent();
    engine::RegisterRenderContent();
    engine::Content::RegisterComponent<knock_trigger_rig::NoiseSource>("KnockTestNoise");
    // The path is joined from adjacent literals, so `HUSH_SOURCE_DIR` must expand to a string
    // literal.
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/environment/knock_triggers2/content");
    const auto roots = engine::Content::LoadSceneInto("KnockTriggers", rig.world.Scene());
    ASSERT_EQ(roots.size(), 1u);
    auto& bottle = *roots[0];

    auto* slide = bottle.GetComponent<KnockSlideAndRollTrigger3D>();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->SlideMode(), SlideMode::None);
    EXPECT_EQ(slide->RollMode(), RollMode::None);
    EXPECT_EQ(slide->ContactMode(), KnockTriggerContactMode::Multiple);
    EXPECT_TRUE(slide->HighPriority());
    auto* enter = bottle.GetComponent<KnockOnTriggerEnter3D>();
    ASSERT_NE(enter, nullptr);
    EXPECT_FALSE(enter->Enabled());
    // The reference has to resolve to the component on the loaded bottle itself, which is what the
    // copy is compared with further down.
    EXPECT_EQ(enter->HearableSound(), bottle.GetComponent<knock_trigger_rig::NoiseSource>());
    ASSERT_NE(bottle.GetComponent<KnockOnTriggerStay2D>(), nullptr);
    EXPECT_EQ(bottle.GetComponent<KnockOnTriggerStay2D>()->RollMode(), RollMode::None);
    auto* particles = bottle.GetComponent<KnockParticleCollisionTrigger>();
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->Particles(), bottle.GetComponent<engine::ParticleSystem>());
    EXPECT_TRUE(particles->UseMaterialComposition());

    // A copy points at its own noise source and particle system.
    auto& copy = engine::Instantiate(bottle);
    EXPECT_EQ(copy.GetComponent<KnockOnTriggerEnter3D>()->HearableSound(),
              copy.GetComponent<knock_trigger_rig::NoiseSource>());
    EXPECT_EQ(copy.GetComponent<KnockParticleCollisionTrigger>()->Particles(),
              copy.GetComponent<engine::ParticleSystem>());
    engine::Content::ClearCache();
}

}  // namespace knock_trigger_content_tests

namespace knock_on_trigger_physics_tests {

using namespace knock_trigger_rig;

// The engine's own messages: a bottle dropped through a puddle volume makes one noise and one record.
TEST(KnockOnTriggerEnter3D, ABottleFallingThroughAPuddleIsHeardOnce) {
    // The settings are shared by the whole physics engine, so the defaults are put in place before
    // the world is built and the fall does not depend on an earlier test.
    engine::Physics::ApplySettings(engine::PhysicsSettings{});
    KnockTriggerRig rig;
    auto bottleMaterial = rig.Material("Bottle", 1);
    auto water = rig.Material("Water", 1 << 3);
    const auto puddlePhysic = std::make_shared<engine::PhysicMaterial>("Water");
    // The puddle has no collision-effect object, so this mapping is the only source for the water
    // tags expected in the record.
    rig.Map(puddlePhysic, water);

    auto& puddle = rig.world.Scene().CreateGameObject("Puddle");
    auto& volume = puddle.AddComponent<engine::BoxCollider>();
    volume.SetSize({4, 0.5f, 4});
    volume.SetIsTrigger(true);
    volume.SetSharedMaterial(puddlePhysic);
    auto& bottle = rig.world.Scene().CreateGameObject("Bottle");
    // The volume is 0.5 high, so its top is at 0.25 when centred on its object. The bottle's
    // lowest point starts at 1.4 and falls 1.15 before it touches, which gives it a clear downward
    // speed on entry.
    bottle.transform().SetPosition({0, 1.5f, 0});
    bottle.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
    bottle.AddComponent<engine::Rigidbody>();
    bottle.AddComponent<Knock::Objects::KnockObjectRigidbody>().SetMaterial(bottleMaterial);
    auto& noise = bottle.AddComponent<NoiseSource>();
    noise.log = &rig.received;
    auto& trigger = bottle.AddComponent<Knock::Triggers::KnockOnTriggerEnter3D>();
    trigger.SetHearableSound(&noise);

    rig.world.StepSeconds(1.5);

    // Exactly two entries, one noise and one record, although the bottle spends several steps
    // inside the volume.
    ASSERT_EQ(rig.received.size(), 2u);
    EXPECT_EQ(rig.received[0].data.InteractionType, NoiseSource::kNoise);
    const auto& [material, data] = rig.received[1];
    EXPECT_EQ(material, bottleMaterial.get());
    EXPECT_EQ(data.TagMask->Value, 1 << 3);
    EXPECT_EQ(data.OtherObject.Get(), &puddle);
    EXPECT_EQ(data.Normal, engine::Vector3(0, 0, 0));
    // Only a bound is checked, because the exact speed depends on the step in which the overlap is
    // found.
    EXPECT_LT(data.Velocity.y, -1.0f);
}

}  // namespace knock_on_trigger_physics_tests
