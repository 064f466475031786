/*
 * Checks how collisions and slides become pooled decals: where a decal is put, how it is turned,
 * what it is attached to and how it gets back. The rig builds contact data, lets the interaction
 * make a result, processes it and picks up the decal from a static event. A pool for the template
 * keeps the decals, while a manager component lists those attached to an object or its children.
 * Both must agree when a decal is reused or its object goes away, so tests look at both sides.
 * Template settings must come before the first decal, because the pool is made on first use.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "game/environment/collision_effects/interactions/decals/DecalInteractionResult.h"
#include "game/environment/collision_effects/interactions/decals/KnockDecal.h"
#include "game/environment/collision_effects/interactions/decals/KnockDecalInteraction.h"
#include "game/environment/collision_effects/interactions/decals/KnockDecalManager.h"
#include "game/environment/collision_effects/interactions/decals/KnockDecalPool.h"
#include "game/environment/knock_visual/KnockVisualRig.h"

namespace knock_visual_tests {

using Knock::Interactions::AlignmentAxis;
using Knock::Interactions::InteractionIntervalType;
using Knock::Interactions::Decals::DecalInteractionResult;
using Knock::Interactions::Decals::DecalRotationMode;
using Knock::Interactions::Decals::KnockDecal;
using Knock::Interactions::Decals::KnockDecalBase;
using Knock::Interactions::Decals::KnockDecalInteraction;
using Knock::Interactions::Decals::KnockDecalManager;
using Knock::Interactions::Decals::KnockDecalPool;
using Knock::Utility::ObjectPool::ObjectPoolFallbackMode;

// An inactive decal template "Scuff" with the default settings, and its interaction.
class DecalRig : public VisualRig {
public:
    DecalRig() {
        auto& templateObject = world.Scene().CreateGameObject("Scuff");
        templateObject.SetActive(false);
        templateDecal = &templateObject.AddComponent<KnockDecal>();
        interaction.SetDecalPrefab(templateDecal);
        // The event is static, so every processed result arrives here, also one that got no decal,
        // which adds a null pointer. The callback captures `this`, so the rig must stay where it
        // was built.
        placed = DecalInteractionResult::OnInteractionProcessed.Connect(
            [this](DecalInteractionResult& result) { decals.push_back(result.Decal()); });
    }

    // A collision on `surface` at `point`, processed as the manager does; the decal it placed.
    KnockDecalBase* Knock(engine::GameObject& surface, const engine::Vector3& point,
                          const engine::Vector3& normal = {0, 1, 0}) {
        InteractionData data = Contact(kCollision, point);
        data.OtherObject = &surface;
        data.Normal = normal;
        // Runs against the normal, so the contact moves into the surface at speed 5 whatever way
        // the surface faces.
        data.Velocity = normal * -5.0f;
        auto* result = interaction.GetInteractionResult(data);
        if (!result) return nullptr;
        result->Process(nullptr);
        // Process() raises the event before it returns, so the last entry belongs to this contact.
        // It is null when the pool had no decal to give.
        return decals.empty() ? nullptr : decals.back();
    }

    // Makes the pool if the template has none yet. InUse() and Alive() go through here too, so
    // they are no way to find out whether a pool exists.
    [[nodiscard]] KnockDecalPool& Pool() const { return *KnockDecalPool::GetOrCreate(templateDecal); }
    [[nodiscard]] int InUse() const {
        int count = 0;
        for (std::int32_t i = 0; i < Pool().PoolSize(); ++i) {
            // A slot reads as null once its decal has been destroyed. It then counts neither as in
            // use nor as alive.
            const KnockDecalBase* decal = Pool().GetPooledObject(i);
            count += decal && !decal->IsAvailable() ? 1 : 0;
        }
        return count;
    }
    // Counts the slots whose decal still exists, free or taken. The difference from PoolSize() is
    // the number of decals lost with their parents.
    [[nodiscard]] int Alive() const {
        int count = 0;
        for (std::int32_t i = 0; i < Pool().PoolSize(); ++i) count += Pool().GetPooledObject(i) ? 1 : 0;
        return count;
    }

    KnockDecal* templateDecal = nullptr;
    KnockDecalInteraction interaction;
    std::vector<KnockDecalBase*> decals;
    // Declared after `decals` and so destroyed before it: the connection ends while the vector
    // that the callback fills still exists.
    engine::Subscription placed;
};

TEST(KnockDecalInteraction, ACollisionLeavesADecalJustAboveTheSurfaceAttachedToIt) {
    DecalRig rig;
    rig.floor->transform().SetPosition({0, -1, 0});
    KnockDecalBase* decal = rig.Knock(*rig.floor, {1, -1, 2});

    ASSERT_NE(decal, nullptr);
    EXPECT_EQ(decal->gameObject().name(), "Scuff_0");
    EXPECT_FALSE(decal->IsAvailable());
    // Lifted 0.01 along the normal, so a surface at y = -1 gives -0.99.
    EXPECT_TRUE(Near(decal->transform().position(), {1, -0.99f, 2}));
    EXPECT_TRUE(Near(decal->transform().forward(), {0, -1, 0}));  // ZDown: +Z into the surface
    EXPECT_EQ(decal->transform().parent(), &rig.floor->transform());
    auto* manager = rig.floor->GetComponent<KnockDecalManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->DecalCount(), 1);
    EXPECT_EQ(manager->GetDecal(0), decal);
    EXPECT_EQ(decal->DecalManager(), manager);

    // A second decal on a child of the floor goes to the floor's manager.
    auto& plank = rig.world.Scene().CreateGameObject("Plank");
    plank.transform().SetParent(&rig.floor->transform());
    KnockDecalBase* second = rig.Knock(plank, {3, -1, 0});
    // The decal hangs on the plank itself and moves with it, while the list it is entered in is
    // the one found further up the hierarchy.
    EXPECT_EQ(second->transform().parent(), &plank.transform());
    EXPECT_EQ(plank.GetComponent<KnockDecalManager>(), nullptr);
    EXPECT_EQ(manager->DecalCount(), 2);
}

TEST(KnockDecalInteraction, ADecalStaysUnderItsPoolWithoutAnObjectToAttachTo) {
    // The first pass has an object but attaching is switched off; the second has attaching on but
    // no object. Both must end under the pool, with no manager added to the floor.
    for (const bool parentToObject : {false, true}) {
        SCOPED_TRACE(parentToObject);
        DecalRig rig;
        rig.templateDecal->SetParentToObject(parentToObject);
        InteractionData data = rig.Contact(kCollision, {1, 0, 2});
        if (parentToObject) data.OtherObject = nullptr;
        rig.interaction.GetInteractionResult(data)->Process(nullptr);
        ASSERT_EQ(rig.decals.size(), 1u);
        EXPECT_EQ(rig.decals[0]->transform().parent(), &rig.Pool().transform());
        EXPECT_TRUE(Near(rig.decals[0]->transform().position(), {1, 0.01f, 2}));
        EXPECT_EQ(rig.floor->GetComponent<KnockDecalManager>(), nullptr);
    }
}

TEST(KnockDecal, TurnsByItsRotationMode) {
    // Tilted away from the coordinate axes, so a decal left unrotated would fail the facing check.
    const engine::Vector3 normal = engine::Vector::Normalized({0, 1, 1});
    struct Case {
        DecalRotationMode mode;
        AlignmentAxis axis;
        engine::Vector3 local;  // the axis that faces the surface
        float sign;
    };
    const Case cases[] = {
        {DecalRotationMode::AlignToNormalRandom, AlignmentAxis::ZDown, engine::Vectors::forward, -1},
        {DecalRotationMode::AlignToNormalRandom, AlignmentAxis::YUp, engine::Vectors::up, 1},
        {DecalRotationMode::AlignToNormalOnly, AlignmentAxis::ZUp, engine::Vectors::forward, 1},
        {DecalRotationMode::AlignToNormalAndVelocity, AlignmentAxis::YDown, engine::Vectors::up, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + static_cast<int>(c.axis));
        DecalRig rig;
        rig.templateDecal->SetRotationMode(c.mode);
        rig.templateDecal->SetAxis(c.axis);
        std::set<int> turns;
        for (int i = 0; i < 3; ++i) {
            // Surface, normal and velocity are the same for the three decals; just the point
            // moves. A difference in their turn can therefore come from nothing but the random
            // mode.
            KnockDecalBase* decal = rig.Knock(*rig.floor, {static_cast<float>(i), 0, 0}, normal);
            EXPECT_TRUE(
                Near(engine::Rotation::Rotate(decal->transform().rotation(), c.local), normal * c.sign));
            // The turn about the facing axis, as the direction of another local axis.
            const engine::Vector3 other =
                c.local == engine::Vectors::up ? engine::Vectors::forward : engine::Vectors::up;
            // `other` is at right angles to the facing axis, so it lies in the surface once
            // rotated. World right lies there too for this normal, and the angle between them is
            // the decal's turn, cut to whole degrees for the set.
            const engine::Vector3 side = engine::Rotation::Rotate(decal->transform().rotation(), other);
            turns.insert(static_cast<int>(engine::Vector::SignedAngle(side, engine::Vectors::right, normal)));
        }
        // Random turns differ from decal to decal; the aligned modes repeat theirs.
        EXPECT_EQ(turns.size(), c.mode == DecalRotationMode::AlignToNormalRandom ? 3u : 1u);
    }
}

TEST(KnockDecalPool, AFullPoolOfFiftyTakesTheEarliestDecalFirst) {
    DecalRig rig;
    for (int i = 0; i < 50; ++i) {
        rig.Knock(*rig.floor, {static_cast<float>(i), 0, 0});
        // A step after each decal gives them different times, so exactly one of them is the
        // earliest.
        rig.world.Step();
    }
    EXPECT_EQ(rig.InUse(), 50);
    KnockDecalBase* reused = rig.Knock(*rig.floor, {100, 0, 0});
    // The 51st decal finds no free slot and takes over the one placed first, which moves from x =
    // 0 to x = 100.
    EXPECT_EQ(reused, rig.decals[0]);
    EXPECT_TRUE(Near(reused->transform().position(), {100, 0.01f, 0}));
    // It left the floor's list once and is on it again, last.
    auto* manager = rig.floor->GetComponent<KnockDecalManager>();
    // One entry removed and one added keeps the count at 50. If the old entry had stayed, there
    // would be 51 with the same decal listed twice.
    EXPECT_EQ(manager->DecalCount(), 50);
    EXPECT_EQ(manager->GetDecal(49), reused);
}

TEST(KnockDecalPool, ALowerPriorityPoolRefusesWhenFull) {
    DecalRig rig;
    // Size and fallback mode are set before the first Knock(), as the pool is made with them.
    rig.templateDecal->SetPoolSize(1);
    rig.templateDecal->SetPoolFallbackMode(ObjectPoolFallbackMode::LowerPriority);
    ASSERT_NE(rig.Knock(*rig.floor, {0, 0, 0}), nullptr);
    // The single slot is held by a decal of the same template, so the new one has no higher
    // priority and gets nothing. In the Oldest mode it would have taken the slot.
    EXPECT_EQ(rig.Knock(*rig.floor, {1, 0, 0}), nullptr);
    EXPECT_EQ(rig.decals.size(), 2u);  // both processed, the second without a decal
}

TEST(KnockDecalInteraction, ASlideLeavesATrailEveryHalfUnit) {
    DecalRig rig;
    rig.interaction.SetCreateOnSlide(true);
    rig.Report(rig.interaction, rig.Contact(kSlide, {0, 0, 0}));
    // The first report places a decal at once, without waiting for any distance to build up.
    EXPECT_EQ(rig.InUse(), 1);
    for (int step = 1; step <= 8; ++step) {
        rig.Age();
        // Reports come every 0.25, so every second one completes half a unit: steps 2, 4, 6 and 8
        // place decals at 0.5, 1, 1.5 and 2. With the one at 0 that makes five.
        rig.Report(rig.interaction, rig.Contact(kSlide, {0.25f * static_cast<float>(step), 0, 0}));
    }
    ASSERT_EQ(rig.InUse(), 5);
    auto* manager = rig.floor->GetComponent<KnockDecalManager>();
    ASSERT_EQ(manager->DecalCount(), 5);
    // The manager lists decals in the order they were placed, so index i is also the place along
    // the trail.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(
            Near(manager->GetDecal(i)->transform().position(), {0.5f * static_cast<float>(i), 0.01f, 0}));
}

// A pooled result starts its trail afresh, not from what its last contact had counted.
TEST(KnockDecalInteraction, AReusedResultCountsFromItsOwnFirstReport) {
    DecalRig rig;
    rig.interaction.SetCreateOnSlide(true);
    rig.interaction.SetCreationIntervalType(InteractionIntervalType::Time);
    // Three reports and then two stay below it; five reach it.
    const float interval = 4.5f * engine::Time::fixedDeltaTime();
    // Both ends of the range are equal, which fixes the interval at 4.5 physics steps with nothing
    // left to chance.
    rig.interaction.SetCreationInterval({interval, interval});
    DecalInteractionResult report;
    report.SetDecalTemplate(rig.templateDecal);
    // `report` just carries fresh contact data into KeepAlive() and is never processed, so it
    // places no decal of its own. The point stays the same, so time alone moves the trail on.
    const auto keepAlive = [&](DecalInteractionResult& result, int times) {
        for (int i = 0; i < times; ++i) {
            report.SetOriginalData(rig.Contact(kSlide, {0, 0, 0}));
            result.KeepAlive(&report);
        }
    };

    auto* result = dynamic_cast<DecalInteractionResult*>(
        rig.interaction.GetInteractionResult(rig.Contact(kSlide, {0, 0, 0})));
    ASSERT_NE(result, nullptr);
    result->Process(nullptr);
    keepAlive(*result, 3);
    result->Dispose();
    // Three reports are short of 4.5, so the decal from Process() is still the only one.
    ASSERT_EQ(rig.InUse(), 1);

    InteractionData other = rig.Contact(kSlide, {5, 0, 0});
    // Another ThisObject makes this a separate contact, not a continuation of the first.
    other.ThisObject = rig.world.Scene().CreateGameObject("Barrel");
    auto* reused = dynamic_cast<DecalInteractionResult*>(rig.interaction.GetInteractionResult(other));
    // The pool must hand back the very same instance; with a new one the check below would say
    // nothing about leftover counts.
    ASSERT_EQ(reused, result);
    reused->Process(nullptr);
    keepAlive(*reused, 2);
    // One decal from each Process() call. Had the earlier 3 been kept, 3 + 2 = 5 would be past 4.5
    // and a third decal would appear.
    EXPECT_EQ(rig.InUse(), 2);
    reused->Dispose();
}

TEST(KnockDecalManager, ADecalMovesWithItsObjectAndReturnsToThePoolWhenTheObjectIsDestroyed) {
    DecalRig rig;
    auto& crate = rig.world.Scene().CreateGameObject("Box");
    crate.transform().SetPosition({0, 0.5f, 0});
    KnockDecalBase* decal = rig.Knock(crate, {0, 1, 0});
    ASSERT_NE(decal, nullptr);

    crate.transform().SetPosition({4, 0.5f, 0});
    // Just the crate was moved. The decal follows as its child and keeps its 0.01 gap above the
    // top.
    EXPECT_TRUE(Near(decal->transform().position(), {4, 1.01f, 0}));

    engine::Destroy(crate);
    rig.world.Step();
    // The decal was a child of the crate, so it has to be moved out before the crate's children
    // are destroyed. A null slot here would mean that it went down with the crate.
    ASSERT_EQ(rig.Pool().GetPooledObject(0), decal);
    EXPECT_TRUE(decal->IsAvailable());
    EXPECT_EQ(decal->transform().parent(), &rig.Pool().transform());
    // The manager sat on the crate and is gone, so the decal must not keep pointing to it.
    EXPECT_EQ(decal->DecalManager(), nullptr);

    // It is used again.
    EXPECT_EQ(rig.Knock(*rig.floor, {2, 0, 0}), decal);
    EXPECT_EQ(rig.InUse(), 1);
}

// A decal back from a scaled object takes its own size again, not the local scale it had there.
TEST(KnockDecalManager, ADecalBackFromAScaledObjectIsItsOwnSizeAgain) {
    DecalRig rig;
    auto& slab = rig.world.Scene().CreateGameObject("Slab");
    // Under this parent a decal of size 1 needs local scales of 1 / 4 = 0.25 and 1 / 0.5 = 2. If
    // they stayed on after its return, it would come out squeezed and stretched on the unscaled
    // floor.
    slab.transform().SetLocalScale({4, 0.5f, 4});
    KnockDecalBase* decal = rig.Knock(slab, {0, 0, 0});
    ASSERT_EQ(decal->transform().parent(), &slab.transform());
    engine::Destroy(slab);
    rig.world.Step();
    ASSERT_TRUE(decal->IsAvailable());

    EXPECT_EQ(rig.Knock(*rig.floor, {1, 0, 0}), decal);
    EXPECT_TRUE(Near(decal->transform().lossyScale(), {1, 1, 1}));
    EXPECT_TRUE(Near(decal->transform().position(), {1, 0.01f, 0}));
}

TEST(KnockDecalManager, ReleasesEveryDecalAndSkipsDestroyedOnes) {
    DecalRig rig;
    for (int i = 0; i < 3; ++i) rig.Knock(*rig.floor, {static_cast<float>(i), 0, 0});
    auto* manager = rig.floor->GetComponent<KnockDecalManager>();
    ASSERT_EQ(manager->DecalCount(), 3);
    // Destroyed without telling the manager, which must cope with the dead entry when it releases
    // the rest. `rig.decals[1]` must not be used from here on.
    engine::DestroyImmediate(rig.decals[1]->gameObject());

    manager->ReleaseAllDecals();
    EXPECT_EQ(manager->DecalCount(), 0);
    EXPECT_EQ(rig.InUse(), 0);

    for (int i = 0; i < 2; ++i) rig.Knock(*rig.floor, {static_cast<float>(i), 0, 0});
    // Goes through the pools and not through the manager, yet the manager's list has to end up
    // empty as well.
    KnockDecalPool::ReturnAllDecalsToPools();
    EXPECT_EQ(rig.InUse(), 0);
    EXPECT_EQ(manager->DecalCount(), 0);
}

TEST(KnockDecalManager, QuittingDoesNotHandDecalsBack) {
    DecalRig rig;
    auto& box = rig.world.Scene().CreateGameObject("Box");
    KnockDecalBase* decal = rig.Knock(box, {0, 0, 0});
    ASSERT_NE(decal, nullptr);
    // After this notice the decal is left where it is when its object goes, so it is destroyed as
    // a child of the box and its slot reads as null. Without the notice it would move back under
    // the pool.
    rig.world.app.NotifyQuitting();
    engine::Destroy(box);
    rig.world.Step();
    EXPECT_EQ(rig.Pool().GetPooledObject(0), nullptr);  // torn down with the crate
}

TEST(KnockDecalPool, AfterASceneUnloadTheDecalPoolIsFullSizeAgain) {
    DecalRig rig;
    rig.templateDecal->SetPoolSize(4);
    // The source accepts any scene name and fills each scene with a fresh "Floor", so "Level" can
    // be loaded, unloaded and loaded again.
    rig.world.scenes.SetSceneSource(
        {[](std::string_view) { return true; },
         [](std::string_view, engine::Scene& scene) { scene.CreateGameObject("Floor"); }});
    // Additive loading leaves the rig's own scene, which holds the template, in place.
    engine::Scene& level = rig.world.scenes.LoadScene("Level", engine::LoadSceneMode::Additive);
    engine::GameObject& levelFloor = *level.Find("Floor");
    for (int i = 0; i < 3; ++i) rig.Knock(levelFloor, {static_cast<float>(i), 0, 0});
    ASSERT_EQ(rig.InUse(), 3);

    rig.world.scenes.UnloadScene(level);
    // The three attached decals go down with the level, unlike those on a single destroyed object,
    // and the unused fourth is left. `level` and `levelFloor` must not be used after the unload.
    EXPECT_EQ(rig.Alive(), 1);
    rig.world.scenes.LoadScene("Level", engine::LoadSceneMode::Additive);
    // The next scene load fills the three empty slots again, 1 + 3 = 4, and the new decals are
    // named after their slots and start out free.
    EXPECT_EQ(rig.Alive(), 4);
    EXPECT_EQ(rig.InUse(), 0);
    for (std::int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(rig.Pool().GetPooledObject(i)->gameObject().name(), "Scuff_" + std::to_string(i));
}

TEST(KnockDecalInteraction, PreloadMakesTheDecalPool) {
    DecalRig rig;
    KnockDecalPool* pool = nullptr;
    // Asks the pool group, since rig.Pool() would make the pool itself and hide whether Preload()
    // had done so.
    EXPECT_FALSE(KnockDecalPool::PoolGroup().GetPool(rig.templateDecal, pool));
    rig.interaction.Preload();
    ASSERT_TRUE(KnockDecalPool::PoolGroup().GetPool(rig.templateDecal, pool));
    // The template was left unchanged, so 50 and Oldest are its default size and fallback mode.
    EXPECT_EQ(pool->PoolSize(), 50);
    EXPECT_EQ(pool->FallbackMode(), ObjectPoolFallbackMode::Oldest);
}

}  // namespace knock_visual_tests
