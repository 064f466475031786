/*
 * Checks the static calls that turn a raycast hit into collision records. There are two
 * directions: the hit surface makes the effect with the tags the caller passes, or a source object
 * makes it with the tags of the hit surface. Either way the surface's material comes from a
 * collision-effect object at or above the collider, with the physics-material mapping as the
 * fallback. The rig builds a wall and its hit by hand, so no ray is cast, and the records are read
 * back from the rig in the order they were sent.
 */
#include <gtest/gtest.h>

#include <memory>

#include "KnockTriggerRig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "game/environment/collision_effects/triggers/KnockRaycastTrigger.h"

namespace knock_raycast_tests {

using Knock::Triggers::KnockRaycastTrigger;
using namespace knock_trigger_rig;

// Bit 7, or 128, belongs to none of the rig's materials, so finding it in a record proves that the
// tags came from the caller.
constexpr std::int32_t kCallerTags = 1 << 7;

// A wall whose collider sits on a child of its collision-effect object (when it has one), a thrower with one.
struct RayRig : KnockTriggerRig {
    RayRig() {
        wood = Material("Wood", 1 << 1);
        stone = Material("Stone", 1 << 2);
        cloth = Material("Cloth", 1 << 3);
        brick = Material("Brick", 1 << 4);
        thrower = &KnockObject("Thrower", brick.get());
    }

    // The collider sits on the child "Face" and the collision-effect object on its parent "Wall",
    // so the trigger has to search upwards to find it. `wallKnock` is set only when `knockObject`
    // is true and is null until then. Each call builds another wall.
    engine::RaycastHit Hit(bool knockObject, std::shared_ptr<const engine::PhysicMaterial> physic = nullptr) {
        auto& wall = world.Scene().CreateGameObject("Wall");
        if (knockObject) wallKnock = &wall.AddComponent<ScriptedKnockObject>();
        auto& face = world.Scene().CreateGameObject("Face");
        face.transform().SetParent(&wall.transform());
        auto& collider = face.AddComponent<engine::BoxCollider>();
        collider.SetSharedMaterial(std::move(physic));
        engine::RaycastHit hit;
        hit.point = {1, 2, 3};
        hit.normal = {0, 0, -1};
        hit.collider = &collider;
        return hit;
    }

    // The hit-object send, then the source-object send, both with the caller's tag mask.
    void SendBoth(const engine::RaycastHit& hit, bool composition) {
        KnockRaycastTrigger::Trigger(KnockTagMask(kCallerTags), hit, {0, 0, 5}, &thrower->gameObject(),
                                     InteractionData::InteractionTypeCollision, composition);
        // The second send goes through a prepared record, because that is how a source object can
        // be given a tag mask to keep when the surface has none.
        InteractionData data;
        data.Velocity = {0, 0, 5};
        data.TagMask = KnockTagMask(kCallerTags);
        data.ThisObject = &thrower->gameObject();
        KnockRaycastTrigger::Trigger(data, hit, *thrower, composition);
    }

    std::shared_ptr<RecordingMaterial> wood, stone, cloth, brick;
    ScriptedKnockObject* thrower = nullptr;
    ScriptedKnockObject* wallKnock = nullptr;
};

TEST(KnockRaycastTrigger, AHitObjectMakesItsOwnEffectWithTheHitFields) {
    RayRig rig;
    const auto hit = rig.Hit(true);
    rig.wallKnock->primary = rig.wood.get();

    KnockRaycastTrigger::Trigger(KnockTagMask(kCallerTags), hit, {0, 0, 5}, &rig.thrower->gameObject(),
                                 InteractionData::InteractionTypeSlide, false);

    ASSERT_EQ(rig.received.size(), 1u);
    const auto& [material, data] = rig.received[0];
    EXPECT_EQ(material, rig.wood.get());
    EXPECT_EQ(data.InteractionType, InteractionData::InteractionTypeSlide);
    EXPECT_EQ(data.Velocity, engine::Vector3(0, 0, 5));
    EXPECT_EQ(data.Point, engine::Vector3(1, 2, 3));
    EXPECT_EQ(data.Normal, engine::Vector3(0, 0, -1));
    ASSERT_TRUE(data.TagMask.has_value());
    EXPECT_EQ(data.TagMask->Value, kCallerTags);
    EXPECT_EQ(data.CompositionValue, 1.0f);
    EXPECT_FALSE(data.PriorityOverride.has_value());
    EXPECT_EQ(data.ThisObject.Get(), &rig.thrower->gameObject());
    // The other object is the one that holds the collider, the child, and not the parent whose
    // material made the effect.
    EXPECT_EQ(data.OtherObject.Get(), &hit.collider->gameObject());
}

TEST(KnockRaycastTrigger, ASourceObjectMakesTheEffectWithTheHitSurfacesTags) {
    RayRig rig;
    const auto hit = rig.Hit(true);
    rig.wallKnock->primary = rig.stone.get();

    KnockRaycastTrigger::Trigger(*rig.thrower, hit, {0, 0, 5}, InteractionData::InteractionTypeCollision,
                                 false);

    ASSERT_EQ(rig.received.size(), 1u);
    const auto& [material, data] = rig.received[0];
    EXPECT_EQ(material, rig.brick.get());
    ASSERT_TRUE(data.TagMask.has_value());
    // The source call takes no mask from the caller, so the value 4 can only come from the stone
    // of the hit wall.
    EXPECT_EQ(data.TagMask->Value, rig.stone->MaterialTagsMask().Value);
    EXPECT_EQ(data.ThisObject.Get(), &rig.thrower->gameObject());
    EXPECT_EQ(data.OtherObject.Get(), &hit.collider->gameObject());
}

TEST(KnockRaycastTrigger, ASourceObjectWithoutATagMaskKeepsNoneWhenTheSurfaceGivesNone) {
    RayRig rig;
    const auto hit = rig.Hit(true);  // no primary material, mapping off

    KnockRaycastTrigger::Trigger(*rig.thrower, hit, {0, 0, 5}, InteractionData::InteractionTypeCollision,
                                 false);

    ASSERT_EQ(rig.received.size(), 1u);
    // The mask stays empty and is not replaced by a zero mask, and the record is still sent.
    EXPECT_FALSE(rig.received[0].data.TagMask.has_value());
}

// Without a collision-effect object on the hit side only the physics-material mapping can speak for it.
TEST(KnockRaycastTrigger, AHitWithoutACollisionEffectObjectGoesByTheMapping) {
    // Created outside the loop so that the table can refer to them; each case maps the planks
    // again in its own rig.
    const auto mapped = std::make_shared<engine::PhysicMaterial>("Planks");
    const auto unmapped = std::make_shared<engine::PhysicMaterial>("Glass");
    // `SendBoth` tries both directions, so `records` is 0, 1 or 2. With the mapping off neither
    // side sends. With the mapping on but no match, only the source object sends, and it keeps the
    // caller's 128. With a match the cloth sends first, and the source object's mask is replaced
    // by the cloth's 8.
    struct Case {
        const char* name;
        bool mapping;
        std::shared_ptr<const engine::PhysicMaterial> physic;
        std::size_t records;
        bool hitObjectSends;  // the first record is the hit object's
        std::int32_t sourceTags;
    };
    const Case cases[] = {
        {"mapping off", false, mapped, 0, false, 0},
        {"unmapped material", true, unmapped, 1, false, kCallerTags},
        {"no material", true, nullptr, 1, false, kCallerTags},
        {"mapped material", true, mapped, 2, true, 1 << 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RayRig rig;
        rig.Map(mapped, rig.cloth);
        // This has to come after `Map`, which is enough by itself to make the mapping work in the
        // other tests; set earlier, the "mapping off" case could be switched on again.
        rig.manager->SetUseMaterialMapping(c.mapping);

        rig.SendBoth(rig.Hit(false, c.physic), false);

        ASSERT_EQ(rig.received.size(), c.records);
        // Steps past the hit object's record when there is one, so that the source object's record
        // is checked by the same code in all the cases.
        std::size_t next = 0;
        if (c.hitObjectSends) {
            EXPECT_EQ(rig.received[next].material, rig.cloth.get());
            EXPECT_EQ(rig.received[next].data.TagMask->Value, kCallerTags);
            ++next;
        }
        if (next < c.records) {
            const auto& [material, data] = rig.received[next];
            EXPECT_EQ(material, rig.brick.get());
            ASSERT_TRUE(data.TagMask.has_value());
            EXPECT_EQ(data.TagMask->Value, c.sourceTags);
        }
    }
}

TEST(KnockRaycastTrigger, ASourceObjectFallsBackToTheMappingWhenTheHitObjectHasNoMaterial) {
    const auto planks = std::make_shared<engine::PhysicMaterial>("Planks");
    RayRig rig;
    rig.Map(planks, rig.cloth);

    // The wall has a collision-effect object but no primary material. That must not end the
    // search: the planks on its collider still lead to the cloth.
    KnockRaycastTrigger::Trigger(*rig.thrower, rig.Hit(true, planks), {0, 0, 5},
                                 InteractionData::InteractionTypeCollision, false);

    ASSERT_EQ(rig.received.size(), 1u);
    EXPECT_EQ(rig.received[0].material, rig.brick.get());
    EXPECT_EQ(rig.received[0].data.TagMask->Value, rig.cloth->MaterialTagsMask().Value);
}

TEST(KnockRaycastTrigger, CompositionSendsOneRecordPerMaterialWithAShare) {
    RayRig rig;
    const auto hit = rig.Hit(true);
    // The stone has no share and is left out, so each direction gives two records, four in all, in
    // the order of this list.
    rig.wallKnock->composition = {{rig.wood.get(), 0.6f}, {rig.stone.get(), 0.0f}, {rig.cloth.get(), 0.4f}};

    rig.SendBoth(hit, true);

    ASSERT_EQ(rig.received.size(), 4u);
    // The hit object: each material makes its own share.
    EXPECT_EQ(rig.received[0].material, rig.wood.get());
    EXPECT_FLOAT_EQ(rig.received[0].data.CompositionValue, 0.6f);
    EXPECT_EQ(rig.received[0].data.TagMask->Value, kCallerTags);
    EXPECT_EQ(rig.received[1].material, rig.cloth.get());
    EXPECT_FLOAT_EQ(rig.received[1].data.CompositionValue, 0.4f);
    // The source object: its own material, with each share's tags.
    EXPECT_EQ(rig.received[2].material, rig.brick.get());
    EXPECT_FLOAT_EQ(rig.received[2].data.CompositionValue, 0.6f);
    EXPECT_EQ(rig.received[2].data.TagMask->Value, rig.wood->MaterialTagsMask().Value);
    EXPECT_EQ(rig.received[3].material, rig.brick.get());
    EXPECT_FLOAT_EQ(rig.received[3].data.CompositionValue, 0.4f);
    EXPECT_EQ(rig.received[3].data.TagMask->Value, rig.cloth->MaterialTagsMask().Value);
}

TEST(KnockRaycastTrigger, TheGenericFormLeavesTheCallersRecordAsItWas) {
    RayRig rig;
    const auto hit = rig.Hit(true);
    rig.wallKnock->primary = rig.wood.get();
    // Type and priority are set to values other than the defaults, to show that they reach the
    // sent record. The composition value of 0.25 is different: the send replaces it with 1.0,
    // since without composition the surface counts in full.
    InteractionData data;
    data.InteractionType = InteractionData::InteractionTypeRoll;
    data.PriorityOverride = 4;
    data.CompositionValue = 0.25f;

    KnockRaycastTrigger::Trigger(data, hit, false);

    ASSERT_EQ(rig.received.size(), 1u);
    EXPECT_EQ(rig.received[0].data.InteractionType, InteractionData::InteractionTypeRoll);
    EXPECT_EQ(rig.received[0].data.PriorityOverride, 4);
    EXPECT_EQ(rig.received[0].data.CompositionValue, 1.0f);
    // The trigger fills in its own copy, so the caller can use the same record for another hit.
    EXPECT_EQ(data.CompositionValue, 0.25f);
    EXPECT_EQ(data.OtherObject.Get(), nullptr);
}

TEST(KnockRaycastTrigger, A2DHitLiesOnThePlaneAndMapsIts2DMaterial) {
    const auto felt = std::make_shared<engine::PhysicsMaterial2D>("Felt");
    RayRig rig;
    // 2D physics materials go through the same mapping as 3D ones. The wall has no
    // collision-effect object, so both sends below depend on it.
    rig.Map(felt, rig.cloth);
    auto& wall = rig.world.Scene().CreateGameObject("Wall2D");
    auto& collider = wall.AddComponent<engine::Collider2D>();
    collider.SetSharedMaterial(felt);
    engine::RaycastHit2D hit;
    hit.point = {4, 5};
    hit.normal = {-1, 0};
    hit.collider = &collider;

    KnockRaycastTrigger::Trigger2D(KnockTagMask(kCallerTags), hit, {1, 0, 0}, &rig.thrower->gameObject(),
                                   InteractionData::InteractionTypeCollision, false);
    KnockRaycastTrigger::Trigger2D(*rig.thrower, hit, {1, 0, 0}, InteractionData::InteractionTypeCollision,
                                   false);

    // The first record is the hit surface's, sent by the cloth; the second is the thrower's, with
    // the cloth's tags. Both get the 2D point and normal with z = 0.
    ASSERT_EQ(rig.received.size(), 2u);
    EXPECT_EQ(rig.received[0].material, rig.cloth.get());
    EXPECT_EQ(rig.received[1].material, rig.brick.get());
    EXPECT_EQ(rig.received[1].data.TagMask->Value, rig.cloth->MaterialTagsMask().Value);
    for (const auto& r : rig.received) {
        EXPECT_EQ(r.data.Point, engine::Vector3(4, 5, 0));
        EXPECT_EQ(r.data.Normal, engine::Vector3(-1, 0, 0));
        EXPECT_EQ(r.data.OtherObject.Get(), &wall);
    }
}

}  // namespace knock_raycast_tests
