/*
 * Checks what the different knock objects report about a contact point: the materials there with
 * their shares, the velocity, and the position relative to the object. Single-material objects
 * give fixed answers, rigidbody objects read a body or a copy of its state from the last step, and
 * terrains work from the layer weights of the cell under the point. BodyRig and TerrainRig build
 * the scenes for the last two. Each group also covers an object that lacks its material, parent or
 * terrain, which has to log an error and answer neutrally.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Terrain.h"
#include "game/environment/collision_effects/materials/KnockMaterial.h"
#include "game/environment/collision_effects/objects/KnockObject.h"
#include "game/environment/collision_effects/objects/KnockTerrain.h"
#include "support/World.h"

namespace knock_object_tests {

using Knock::Data::KnockMaterialComposition;
using Knock::Materials::KnockMaterial;
using Knock::Objects::KnockObjectRigidbody;
using Knock::Objects::KnockObjectRigidbodyCheap;
using Knock::Objects::KnockObjectRigidbodyChild;
using Knock::Objects::KnockObjectSingleMaterial;
using Knock::Objects::KnockTerrain;

// The name is only a label for the reader, as the tests compare materials by pointer.
std::shared_ptr<KnockMaterial> Named(const std::string& name) {
    auto material = std::make_shared<KnockMaterial>();
    material->SetName(name);
    return material;
}

TEST(KnockSingleMaterial, TheCompositionIsTheOneMaterialInAsManySlotsAsFit) {
    hush_test::World world;
    auto& object = world.Scene().CreateGameObject("Vase").AddComponent<KnockObjectSingleMaterial>();
    auto clay = Named("Clay");
    object.SetMaterial(clay);
    std::vector<KnockMaterialComposition> results(3);
    // A buffer without room is not an error: the call returns 0 and logs nothing, as the error
    // count further down confirms.
    EXPECT_EQ(object.GetMaterialCompositionNonAlloc({0, 0, 0}, std::span(results).first(0)), 0);
    EXPECT_EQ(results[0].Material, nullptr);  // an empty array gets nothing written
    ASSERT_EQ(object.GetMaterialCompositionNonAlloc({0, 0, 0}, results), 1);
    EXPECT_EQ(results[0].Material, clay.get());
    // A single material has the whole share, and the point plays no part. The slots after it are
    // left as they were.
    EXPECT_EQ(results[0].CompositionValue, 1);
    EXPECT_EQ(results[1].Material, nullptr);
    EXPECT_EQ(object.GetPrimaryMaterial({5, 5, 5}), clay.get());
    // There is no body behind this object, so its velocity is zero at every point.
    EXPECT_EQ(object.GetVelocityDataAtPoint({1, 1, 1}).TotalPointVelocity(), (engine::Vector3{0, 0, 0}));
    object.transform().SetPosition({1, 0, 0});
    // The position is measured from the object's own origin: (1, 2, 0) minus (1, 0, 0) gives (0,
    // 2, 0).
    EXPECT_EQ(object.GetContactPointRelativePosition({1, 2, 0}), (engine::Vector3{0, 2, 0}));
    EXPECT_EQ(world.log.Count(engine::LogType::Error), 0u);

    object.SetMaterial(nullptr);
    // Asking whether there is a material logs nothing. The two errors expected below come from the
    // two requests that follow.
    EXPECT_FALSE(object.HasMaterial());
    EXPECT_EQ(object.GetMaterialCompositionNonAlloc({0, 0, 0}, results), 0);
    EXPECT_EQ(object.GetPrimaryMaterial(), nullptr);
    EXPECT_EQ(
        world.log.Messages(engine::LogType::Error),
        (std::vector<std::string>{
            "Cannot get material composition for KnockObjectSingleMaterial Vase because it has no Material.",
            "KnockObjectSingleMaterial Vase has no Material."}));
}

// Physics settings are global, so they are set to the defaults both before and after the test.
// Otherwise settings from one test would carry over into the next.
class BodyRig {
public:
    BodyRig() { engine::Physics::ApplySettings(engine::PhysicsSettings{}); }
    ~BodyRig() { engine::Physics::ApplySettings(engine::PhysicsSettings{}); }

    // The quarter turn makes world and local axes differ, so a missing rotation would show in the
    // results. Gravity is off so that the velocity is still exactly (1, 0, 0) after a step.
    engine::GameObject& Body(const std::string& name) {
        auto& object = world.Scene().CreateGameObject(name);
        object.transform().SetEulerAngles({0, 90, 0});
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        body.SetVelocity({1, 0, 0});
        return object;
    }

    hush_test::World world;
};

TEST(KnockRigidbodyObjects, TheStepsCacheOrTheBodyNowGivesTheContactVelocity) {
    BodyRig rig;
    auto& crate = rig.Body("Crate");
    auto& cached = crate.AddComponent<KnockObjectRigidbody>();
    // The handle sits below the crate, where the child component finds the crate's
    // KnockObjectRigidbody and passes its questions on to it.
    auto& handle = rig.world.Scene().CreateGameObject("Handle", &crate.transform());
    auto& child = handle.AddComponent<KnockObjectRigidbodyChild>();
    auto& ball = rig.Body("Ball");
    auto& cheap = ball.AddComponent<KnockObjectRigidbodyCheap>();
    // During this step the cached object stores the body's velocity of (1, 0, 0). It has to run
    // before the velocities change below, or there would be no earlier value to tell apart from
    // the new one.
    rig.world.Step();

    crate.GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 3});
    ball.GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 3});
    // The cached object and its child still answer with the velocity of the step, although the
    // body already has a new one. The cheap variant reads the body directly and returns (0, 0, 3).
    EXPECT_EQ(cached.GetVelocityDataAtPoint({0, 0, 0}).LinearVelocity, (engine::Vector3{1, 0, 0}));
    EXPECT_EQ(child.GetVelocityDataAtPoint({0, 0, 0}).LinearVelocity, (engine::Vector3{1, 0, 0}));
    EXPECT_EQ(cheap.GetVelocityDataAtPoint({0, 0, 0}).LinearVelocity, (engine::Vector3{0, 0, 3}));

    // Relative to the centre of mass, in the body's own axes (turned 90 degrees about Y: world +X is local
    // -Z).
    const engine::Vector3 centre = cached.Rigidbody()->WorldCenterOfMass();
    // One unit along world +X from the centre of mass comes back as z = 1 and x = 0 in the body's
    // axes.
    const engine::Vector3 local = cached.GetContactPointRelativePosition(centre + engine::Vector3{1, 0, 0});
    EXPECT_NEAR(local.z, 1, 1e-5f);
    EXPECT_NEAR(local.x, 0, 1e-5f);
    EXPECT_EQ(child.GetContactPointRelativePosition(centre), cached.GetContactPointRelativePosition(centre));
    // Read after the step, because the body has moved since it was created. Two units along world
    // +Z from this position come back as x = -2.
    const engine::Vector3 now = ball.transform().position();
    EXPECT_NEAR(cheap.GetContactPointRelativePosition(now + engine::Vector3{0, 0, 2}).x, -2, 1e-5f);
    EXPECT_EQ(rig.world.log.Count(engine::LogType::Error), 0u);
}

// Each of the two requests logs the same line, while HasParent logs nothing. Without a parent the
// velocity is zero and the contact point is returned unchanged.
TEST(KnockRigidbodyObjects, AChildWithoutABodyAboveItLogsAndAnswersNeutrally) {
    hush_test::World world;
    auto& loose = world.Scene().CreateGameObject("Loose").AddComponent<KnockObjectRigidbodyChild>();
    EXPECT_FALSE(loose.HasParent());
    EXPECT_EQ(loose.GetVelocityDataAtPoint({1, 2, 3}).TotalPointVelocity(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(loose.GetContactPointRelativePosition({1, 2, 3}), (engine::Vector3{1, 2, 3}));
    const std::string line = "KnockObjectRigidbodyChild Loose has no KnockObjectRigidbody parent.";
    EXPECT_EQ(world.log.Messages(engine::LogType::Error), (std::vector<std::string>{line, line}));
}

// Builds a terrain whose layer weights can be set cell by cell. Tests that need certain weights
// call Cell before Knock, so that the refresh in Knock picks them up.
class TerrainRig {
public:
    // A 10 x 10 terrain at (-5, 0, -5) with 2 x 2 cells of `layers` layers.
    explicit TerrainRig(int layers) {
        auto& object = world.Scene().CreateGameObject("Field");
        object.transform().SetPosition({-5, 0, -5});
        terrain = &object.AddComponent<engine::Terrain>();
        data = std::make_shared<engine::TerrainData>();
        data->SetSize({10, 1, 10});
        // Two cells a side on a 10-unit terrain make each cell 5 units wide, so the borders run
        // through x = 0 and z = 0.
        data->SetAlphamapLayout(2, layers);
        terrain->SetTerrainData(data);
    }
    // Weights of the cell (z, x).
    void Cell(int z, int x, std::vector<float> weights) {
        // The number of layers is read from the weights before they are moved into the patch on
        // the next line. Swapping the two steps would give a patch without layers.
        engine::Alphamaps cell(1, 1, static_cast<int>(weights.size()));
        cell.values = std::move(weights);
        // The terrain data takes x before z, the reverse of this method's own order.
        data->SetAlphamaps(x, z, cell);
    }
    // The component goes on the same object as the terrain, which is how it finds its data. The
    // materials are matched to the layers by index.
    KnockTerrain& Knock(std::vector<std::shared_ptr<const Knock::Materials::KnockMaterialBase>> materials) {
        auto& knock = terrain->gameObject().AddComponent<KnockTerrain>();  // takes the object's terrain
        knock.SetTerrainMaterials(std::move(materials));
        knock.RefreshCachedAlphamaps();
        return knock;
    }

    hush_test::World world;
    engine::Terrain* terrain = nullptr;
    std::shared_ptr<engine::TerrainData> data;
    std::shared_ptr<KnockMaterial> grass = Named("Grass"), mud = Named("Mud"), stone = Named("Stone");
};

TEST(KnockTerrainComposition, SharesFollowTheCellsWeightsLargestFirst) {
    TerrainRig rig(3);
    rig.Cell(1, 0, {0.2f, 0.5f, 0.3f});  // the cell of x < 0, z >= 0
    auto& knock = rig.Knock({rig.grass, rig.mud, rig.stone});
    std::vector<KnockMaterialComposition> results(3);
    // The point (-1, 4) lies 4 and 9 units from the terrain's corner, which gives x cell 0 and z
    // cell 1. The weights 0.2, 0.5 and 0.3 come back sorted as mud, stone and grass.
    ASSERT_EQ(knock.GetMaterialCompositionNonAlloc({-1, 0, 4}, results), 3);
    EXPECT_EQ(results[0].Material, rig.mud.get());
    EXPECT_FLOAT_EQ(results[0].CompositionValue, 0.5f);
    EXPECT_EQ(results[1].Material, rig.stone.get());
    EXPECT_EQ(results[2].Material, rig.grass.get());
    EXPECT_EQ(knock.GetPrimaryMaterial({-1, 0, 4}), rig.mud.get());

    // Two slots: the two heaviest share the whole (0.5 and 0.3 of 0.8).
    ASSERT_EQ(knock.GetMaterialCompositionNonAlloc({-1, 0, 4}, std::span(results).first(2)), 2);
    EXPECT_FLOAT_EQ(results[0].CompositionValue, 0.625f);
    EXPECT_FLOAT_EQ(results[1].CompositionValue, 0.375f);

    // Points off the terrain use the nearest edge cell: (z 0, x 1) has the layout's default, all grass.
    ASSERT_EQ(knock.GetMaterialCompositionNonAlloc({40, 0, -40}, results), 3);
    EXPECT_EQ(results[0].Material, rig.grass.get());
    EXPECT_FLOAT_EQ(results[0].CompositionValue, 1);
    EXPECT_FLOAT_EQ(results[1].CompositionValue, 0);
    EXPECT_EQ(rig.world.log.Count(engine::LogType::Error), 0u);
}

// Both layers use mud, so their weights are added before the shares are worked out: 0.25 + 0.5 is
// 0.75.
TEST(KnockTerrainComposition, LayersOfOneMaterialAddUpAndAnEmptyCellHasNoShares) {
    TerrainRig rig(2);
    rig.Cell(0, 0, {0.25f, 0.5f});
    rig.Cell(1, 1, {0, 0});
    rig.Cell(1, 0, {0.5f, 0.5f});
    auto& knock = rig.Knock({rig.mud, rig.mud});
    std::vector<KnockMaterialComposition> results(2);
    // The return value stays 2 although only one material is left. The freed slot has a null
    // material and a share of 0, so callers have to expect null among the returned entries.
    ASSERT_EQ(knock.GetMaterialCompositionNonAlloc({-4, 0, -4}, results), 2);
    EXPECT_EQ(results[0].Material, rig.mud.get());
    EXPECT_FLOAT_EQ(results[0].CompositionValue, 1);  // 0.75 of 0.75
    EXPECT_EQ(results[1].Material, nullptr);
    EXPECT_FLOAT_EQ(results[1].CompositionValue, 0);

    // No weight at all: zero shares rather than a division by zero, and no primary material.
    ASSERT_EQ(knock.GetMaterialCompositionNonAlloc({4, 0, 4}, results), 2);
    EXPECT_FLOAT_EQ(results[0].CompositionValue, 0);
    EXPECT_FLOAT_EQ(results[1].CompositionValue, 0);
    EXPECT_EQ(knock.GetPrimaryMaterial({4, 0, 4}), nullptr);

    // Only the materials change here, the cell weights stay. The cell at (-4, 4) has 0.5 for each
    // layer, so the order of the layers decides.
    knock.SetTerrainMaterials({rig.grass, rig.stone});
    EXPECT_EQ(knock.GetPrimaryMaterial({-4, 0, 4}), rig.grass.get());  // the first of equal maxima
    EXPECT_EQ(knock.GetPrimaryMaterial(), rig.grass.get());
}

// Synchronising makes the list as long as the number of layers: it grows from one entry to three
// with the first kept, and later shrinks from two to one.
TEST(KnockTerrainComposition, TheMaterialListFollowsTheLayersAndAMissingTerrainIsReported) {
    TerrainRig rig(3);
    auto& knock = rig.Knock({rig.grass});
    knock.SyncTerrainLayersAndMaterialsList();
    EXPECT_EQ(knock.TerrainMaterials().size(), 3u);
    EXPECT_EQ(knock.TerrainMaterials()[0], rig.grass);
    rig.data->SetAlphamapLayout(2, 1);
    knock.SetTerrainMaterials({rig.grass, rig.mud});
    knock.SyncTerrainLayersAndMaterialsList();
    EXPECT_EQ(knock.TerrainMaterials().size(), 1u);

    // There is no terrain on this object, so every request has to cope without data and return 0
    // or null.
    auto& bare = rig.world.Scene().CreateGameObject("Bare").AddComponent<KnockTerrain>();
    std::vector<KnockMaterialComposition> results(2);
    EXPECT_EQ(bare.GetMaterialCompositionNonAlloc({0, 0, 0}, results), 0);
    EXPECT_EQ(bare.GetPrimaryMaterial({0, 0, 0}), nullptr);
    EXPECT_EQ(bare.GetPrimaryMaterial(), nullptr);
    bare.SyncTerrainLayersAndMaterialsList();
    // Four messages in this exact order. The two requests for a primary material, with and without
    // a point, leave only one line between them.
    EXPECT_EQ(rig.world.log.Messages(engine::LogType::Error),
              (std::vector<std::string>{
                  "Cannot refresh cached alphamaps for KnockTerrain Bare because it has no TerrainData.",
                  "Cannot get material composition for KnockTerrain Bare because it has no TerrainData.",
                  "Cannot get primary material for KnockTerrain Bare because it has no TerrainData.",
                  "Cannot sync terrain layers and materials for KnockTerrain Bare because it has no "
                  "TerrainData."}));

    EXPECT_EQ(bare.Terrain(), nullptr);
}

}  // namespace knock_object_tests
