// The surface lookup: a struck collider's surface by its mapped collision-effects material, else by the
// texture spot of its mesh, else the common surface; and the collision-effects tags at a contact.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "game/environment/EnvironmentContent.h"
#include "game/environment/SurfaceIdentifier.h"
#include "game/environment/SurfaceManager.h"
#include "game/environment/surfaces/SurfaceRig.h"

namespace surfaces_test {

using MainGame::Environment::SurfaceData;
using MainGame::Environment::SurfaceManager;
using MainGame::Environment::SurfaceTag;
using MainGame::Environment::TextureRects;
using Surface = std::shared_ptr<const SurfaceData>;

// Surfaces of two textures: the atlas shows a rug in its lower-left quarter and a mat right of it; the wood
// texture is all wood.
struct Surfaces {
    // Declared before the surfaces, because members are initialised in order and the surfaces
    // below are built from these textures.
    std::shared_ptr<const engine::Texture> atlas = std::make_shared<engine::Texture>("Atlas", 128, 128);
    std::shared_ptr<const engine::Texture> woodTexture = std::make_shared<engine::Texture>("Wood", 64, 64);
    // Has no texture entry and is not listed in ByTexture, so a lookup reaches it only when
    // nothing else matches.
    Surface common = std::make_shared<SurfaceData>("Ground", std::vector<SurfaceData::Clip>{});
    // The rug covers u and v from 0 to 0.5, the mat u from 0.5 to 1 at the same height. The upper
    // half of the atlas belongs to no surface, which is the bare part used below.
    Surface rug = Spot("Rug", atlas, {0, 0, 0.5f, 0.5f});
    Surface mat = Spot("Mat", atlas, {0.5f, 0, 0.5f, 0.5f});
    Surface wood = Whole("Wood", woodTexture);
    Surface carpet = Spot("Carpet", atlas, {0, 0, 0.25f, 0.25f});  // under the rug, listed after it

    // Makes a surface without clips that matches one rectangle of one texture.
    static Surface Spot(const char* name, std::shared_ptr<const engine::Texture> texture,
                        MainGame::Environment::TextureRect rect) {
        TextureRects spots;
        spots.OriginalTexture = std::move(texture);
        spots.Rects = {rect};
        return std::make_shared<SurfaceData>(name, std::vector<SurfaceData::Clip>{},
                                             std::vector<SurfaceData::Clip>{},
                                             std::vector<TextureRects>{spots});
    }
    // Makes a surface that matches its texture anywhere. With a null texture it serves as a
    // surface that can be found only through its material.
    static Surface Whole(const char* name, std::shared_ptr<const engine::Texture> texture) {
        TextureRects whole;
        whole.OriginalTexture = std::move(texture);
        whole.NoAtlas = true;
        return std::make_shared<SurfaceData>(name, std::vector<SurfaceData::Clip>{},
                                             std::vector<SurfaceData::Clip>{},
                                             std::vector<TextureRects>{whole});
    }
    // The order is part of the data: the first surface that contains the spot wins, so the rug
    // must stand before the carpet.
    [[nodiscard]] std::vector<Surface> ByTexture() const { return {rug, mat, wood, carpet}; }
};

// The name of the surface straight under (x, z), seen from 1 m above.
std::string Under(const SurfaceManager& manager, float x, float z) {
    return manager.GetSurface(engine::Vector3(x, 1, z), engine::Vector3(0, -1, 0)).Name();
}

// A point on the floor at the rug (left quad, u, v < 0.5), the mat (left quad, u > 0.5) and bare atlas.
constexpr float RugX = -4, RugZ = -4, MatX = -1, MatZ = -4, BareX = -4, BareZ = 4;

TEST(SurfaceManager, NothingStruckIsTheCommonSurface) {
    SurfaceRig rig;
    const Surfaces s;
    const SurfaceManager manager(1, s.common, s.ByTexture());
    // Compared by address: the lookup must return the common surface itself, not an equal copy.
    EXPECT_EQ(&manager.GetSurface(std::nullopt), s.common.get());
    EXPECT_EQ(&manager.GetSurface(engine::RaycastHit{}), s.common.get()) << "a hit without a collider";

    rig.Floor(FloorMesh(false), {TexturedMaterial(s.atlas)});
    EXPECT_EQ(Under(manager, RugX, RugZ), "Rug");
    // The same spot as before, but from 25.5 m up, which is farther than the lookup's ray reaches.
    EXPECT_EQ(manager.GetSurface(engine::Vector3(RugX, 25.5f, RugZ), engine::Vector3(0, -1, 0)).Name(),
              "Ground")
        << "beyond the ray";
    // The mask 1 used elsewhere has the bit of layer 0, where the floor lies. 1 << 3 selects layer
    // 3 only, so the ray passes the floor.
    const SurfaceManager otherLayers(1 << 3, s.common, s.ByTexture());
    EXPECT_EQ(Under(otherLayers, RugX, RugZ), "Ground") << "a layer the ray ignores";

    // The lookup returns a reference, so even without a common surface there has to be something
    // for it to refer to.
    const SurfaceManager noCommon(1, nullptr, {});
    EXPECT_EQ(Under(noCommon, RugX, RugZ), "") << "an empty surface stands in";
    EXPECT_TRUE(rig.world.log.Messages(engine::LogType::Warning).empty());
}

TEST(SurfaceManager, TheTextureSpotPicksTheFirstSurfaceThatShowsIt) {
    const Surfaces s;
    // One point on the floor, the number of sub-meshes it is drawn with, and the surface expected
    // there.
    struct Case {
        const char* what;
        bool twoSubMeshes;
        float x, z;
        const char* surface;
    };
    // The single sub-mesh is drawn with the atlas on both quads; with two, the right quad is wood.
    const std::vector<Case> cases{
        {"the rug", false, RugX, RugZ, "Rug"},
        {"the rug before the carpet under it", false, -4.9f, -4.9f, "Rug"},
        {"the mat", false, MatX, MatZ, "Mat"},
        {"bare atlas", false, BareX, BareZ, "Ground"},
        {"the rug on the right quad", false, 1, -4, "Rug"},
        {"the second sub-mesh's texture", true, 1, -4, "Wood"},
        {"the first sub-mesh", true, RugX, RugZ, "Rug"},
    };
    for (const Case& c : cases) {
        // A fresh world for each case, so no floor from an earlier one lies in the ray's way.
        SurfaceRig rig;
        // Two materials are passed in each case. With a single sub-mesh only the first is used, so
        // the right quad shows the atlas and not the wood.
        rig.Floor(FloorMesh(c.twoSubMeshes), {TexturedMaterial(s.atlas), TexturedMaterial(s.woodTexture)});
        const SurfaceManager manager(1, s.common, s.ByTexture());
        EXPECT_EQ(Under(manager, c.x, c.z), c.surface) << c.what;
    }
}

TEST(SurfaceManager, WithoutARendererAReadableMeshOrATextureItIsTheCommonSurface) {
    const Surfaces s;
    // Each case takes away one thing the texture lookup needs, and each must end at the common
    // surface instead of failing.
    struct Case {
        const char* what;
        std::shared_ptr<const engine::Mesh> mesh;
        // An empty list stands for a floor without a renderer, which differs from a list holding
        // an empty slot.
        Materials materials;
        // Chooses the quad: 1 lies on the right one, whose sub-mesh has no material in that case.
        float x;
        bool warned;  // in debug mode
    };
    const std::vector<Case> cases{
        {"no renderer", FloorMesh(false), {}, RugX, false},
        {"an unreadable mesh", FloorMesh(false, false), {TexturedMaterial(s.atlas)}, RugX, true},
        {"no material for the second sub-mesh", FloorMesh(true), {TexturedMaterial(s.atlas)}, 1, false},
        {"an empty material slot", FloorMesh(false), {nullptr}, RugX, false},
        {"a material without a texture", FloorMesh(false), {TexturedMaterial(nullptr)}, RugX, false},
    };
    for (const Case& c : cases) {
        // Debug mode may add a warning but must not change the surface found, so each case runs
        // both ways.
        for (const bool debug : {false, true}) {
            SurfaceRig rig;
            rig.Floor(c.mesh, c.materials);
            const SurfaceManager manager(1, s.common, s.ByTexture(), {}, nullptr, debug);
            EXPECT_EQ(Under(manager, c.x, RugZ), "Ground") << c.what;
            const auto warnings = rig.world.log.Messages(engine::LogType::Warning);
            // A warning is expected only when both hold: debug mode is on and the mesh cannot be
            // read. The other gaps stay silent even in debug mode.
            EXPECT_EQ(warnings, debug && c.warned
                                    ? std::vector<std::string>{"Mesh Read/Write enable is FALSE"}
                                    : std::vector<std::string>{})
                << c.what << (debug ? " (debug)" : "");
        }
    }
    // A box has no triangles to look up.
    SurfaceRig rig;
    auto& box = rig.world.Scene().CreateGameObject("Box");
    box.AddComponent<engine::BoxCollider>();
    // The wood texture would match at any spot, so getting the common surface shows that the
    // lookup stopped for lack of a mesh.
    box.AddComponent<engine::MeshRenderer>().SetSharedMaterials({TexturedMaterial(s.woodTexture)});
    // Brings the new collider into the physics queries, as no step runs between making it and
    // casting the ray.
    engine::Physics::SyncTransforms();
    EXPECT_EQ(Under(SurfaceManager(1, s.common, s.ByTexture()), 0, 0), "Ground");
}

TEST(SurfaceManager, TheMappedMaterialDecidesBeforeTheTextureSpot) {
    const Surfaces s;
    const auto woodPhysic = std::make_shared<engine::PhysicMaterial>("WoodPhysic");
    const auto stonePhysic = std::make_shared<engine::PhysicMaterial>("StonePhysic");
    const auto groundPhysic = std::make_shared<engine::PhysicMaterial>("GroundPhysic");
    const auto woodKnock = KnockMaterial("Wood", 2);
    const auto stoneKnock = KnockMaterial("Stone", 1);
    const auto clothKnock = KnockMaterial("Cloth", 4);
    const auto groundKnock = KnockMaterial("Earth", 8);
    // These two surfaces are left out of the texture list, so finding either of them proves that
    // the material decided.
    const Surface planks = Surfaces::Whole("Planks", nullptr);
    const Surface parquet = Surfaces::Whole("Parquet", nullptr);
    // Wood is named twice, and the later entry, the parquet, has to win. This is the reverse of
    // the texture spots, where the first match wins. No entry names the stone material, and the
    // earth material belongs to the common surface.
    const std::vector<SurfaceTag> tags{
        {planks, woodKnock}, {s.rug, clothKnock}, {parquet, woodKnock}, {s.common, groundKnock}};
    // The floor's physics material, whether the rig's mapping is on, and the surface that results.
    struct Case {
        const char* what;
        std::shared_ptr<const engine::PhysicMaterial> physic;
        bool mapping;
        const char* surface;
    };
    const std::vector<Case> cases{
        {"two surfaces name the mapped material: the later one", woodPhysic, true, "Parquet"},
        {"no surface names it: the texture spot", stonePhysic, true, "Mat"},
        {"it stands for the common surface: the texture spot", groundPhysic, true, "Mat"},
        {"no physics material: the texture spot", nullptr, true, "Mat"},
        {"mapping off: the texture spot", woodPhysic, false, "Mat"},
    };
    for (const Case& c : cases) {
        SurfaceRig rig;
        // Maps the physics materials to the collision-effects ones. The manager's tags then lead
        // from those to surfaces.
        rig.Manager({{woodPhysic, woodKnock}, {stonePhysic, stoneKnock}, {groundPhysic, groundKnock}},
                    c.mapping);
        rig.Floor(FloorMesh(false), {TexturedMaterial(s.atlas)}, c.physic);
        const SurfaceManager manager(1, s.common, s.ByTexture(), tags);
        // The point shows the mat, which has no tag, so its name in a result can come only from
        // the texture spot.
        EXPECT_EQ(Under(manager, MatX, MatZ), c.surface) << c.what;
    }
    // A mapped box needs no mesh.
    SurfaceRig rig;
    rig.Manager({{woodPhysic, woodKnock}});
    // This box has no renderer either, so nothing but the mapping could name a surface for it.
    auto& box = rig.world.Scene().CreateGameObject("Box");
    box.AddComponent<engine::BoxCollider>().SetSharedMaterial(woodPhysic);
    engine::Physics::SyncTransforms();
    EXPECT_EQ(Under(SurfaceManager(1, s.common, s.ByTexture(), tags), 0, 0), "Parquet");
}

// A contact on the floor at (x, 0, z) as the touching body sees it: the normal out of the floor.
engine::Collision ContactAt(float x, float z, engine::Vector3 normal = {0, 1, 0}) {
    engine::Collision collision;
    engine::ContactPoint contact;
    contact.point = {x, 0, z};
    contact.normal = normal;
    // One contact is enough. A default collision has none, which the tests use as the case without
    // a contact.
    collision.contacts.push_back(contact);
    return collision;
}

// Lays a floor with the atlas on the left quad and wood on the right, then asks managers for the
// tag mask at made-up contacts. A lookup casts a short ray at the contact, finds the surface there
// and takes the mask of its material or else of the common material.
class KnockTagMask : public ::testing::Test {
protected:
    static constexpr int PushLayer = 12;
    void SetUp() override {
        // Layer names are shared by the whole process, so the name is given here and taken back in
        // TearDown, lest it reach other tests.
        engine::Layers::Define(PushLayer, "Push");
        rig.Floor(FloorMesh(true), {TexturedMaterial(s.atlas), TexturedMaterial(s.woodTexture)});
    }
    void TearDown() override { engine::Layers::Define(PushLayer, ""); }
    // A thin box just above the floor under the contact ray's start, on `layer`.
    void Cover(int layer) {
        auto& cover = rig.world.Scene().CreateGameObject("Cover");
        cover.SetLayer(layer);
        // Centre 0.02 with height 0.02 puts the box between 0.01 and 0.03: above the floor at 0,
        // yet below the ray's start at 0.05, so the ray must meet it first.
        cover.transform().SetPosition({RugX, 0.02f, RugZ});
        cover.AddComponent<engine::BoxCollider>().SetSize({1, 0.02f, 1});
        // Makes the box visible to the next ray without a physics step.
        engine::Physics::SyncTransforms();
    }

    SurfaceRig rig;
    Surfaces s;
    std::shared_ptr<Knock::Materials::KnockMaterial> cloth = KnockMaterial("Cloth", 4);
    std::shared_ptr<Knock::Materials::KnockMaterial> stone = KnockMaterial("Stone", 1);
};

TEST_F(KnockTagMask, IsTheMaskOfTheSurfacesMaterialElseOfTheCommonMaterial) {
    // The layer mask is 0 and the floor is still found, so the contact ray does not depend on the
    // mask that GetSurface uses.
    const SurfaceManager manager(0, s.common, s.ByTexture(), {{s.rug, cloth}}, stone);
    // A contact and the mask expected: 4 comes from the rug's cloth, 1 from the common stone.
    struct Case {
        const char* what;
        engine::Collision collision;
        std::int32_t mask;
    };
    const std::vector<Case> cases{
        {"the rug", ContactAt(RugX, RugZ), 4},
        {"a surface without an entry", ContactAt(2, 0), 1},
        {"bare atlas: the common surface", ContactAt(BareX, BareZ), 1},
        {"no contact", engine::Collision{}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(manager.GetKnockTagMask(c.collision).Value, c.mask) << c.what;
    // Nothing to fall back on: no tags.
    EXPECT_EQ(SurfaceManager(0, s.common, s.ByTexture()).GetKnockTagMask(ContactAt(2, 0)).Value, 0);
    // No common material is given, which does not matter when the surface has an entry of its own.
    EXPECT_EQ(SurfaceManager(0, s.common, s.ByTexture(), {{s.rug, cloth}})
                  .GetKnockTagMask(ContactAt(RugX, RugZ))
                  .Value,
              4);
}

TEST_F(KnockTagMask, TheRayStartsJustOffTheContactAndSeesThroughThePushLayerOnly) {
    const SurfaceManager manager(0, s.common, s.ByTexture(), {{s.rug, cloth}}, stone);
    // The box lies between the ray's start and the floor, so a 4 means that the ray went on to the
    // rug beneath.
    Cover(PushLayer);
    EXPECT_EQ(manager.GetKnockTagMask(ContactAt(RugX, RugZ)).Value, 4) << "through a pushable";
    // Adds a second box in the same place on an ordinary layer. It has no surface of its own, so
    // the common material's 1 is the answer.
    Cover(0);
    EXPECT_EQ(manager.GetKnockTagMask(ContactAt(RugX, RugZ)).Value, 1) << "stopped by anything else";
}

TEST_F(KnockTagMask, DebugModeLogsTheSurfaceAndMaterialAndKeepsTheRay) {
    // The last argument turns debug mode on.
    const SurfaceManager manager(0, s.common, s.ByTexture(), {{s.rug, cloth}}, stone, true);
    // The returned mask is ignored: this test looks at the log lines and at the ray the manager
    // keeps.
    manager.GetKnockTagMask(ContactAt(RugX, RugZ));
    manager.GetKnockTagMask(ContactAt(2, 0));
    // The second line names the wood surface with the common material, as wood has no tag of its
    // own.
    EXPECT_EQ(rig.world.log.Messages(engine::LogType::Log),
              (std::vector<std::string>{"Rug, knock tag = Cloth", "Wood, knock tag = Stone"}));
    // The ray starts 0.05 above the contact along its normal and ends 0.15 below it, a length of
    // 0.2.
    EXPECT_NEAR(manager.Point1().y, 0.05f, 1e-6f);
    EXPECT_NEAR(manager.Point2().y, -0.15f, 1e-6f);
    // Each lookup replaces the stored ray, so this is the second contact's x and not the rug's -4.
    EXPECT_EQ(manager.Point1().x, 2);
    const SurfaceManager quiet(0, s.common, s.ByTexture(), {{s.rug, cloth}}, stone);
    quiet.GetKnockTagMask(ContactAt(RugX, RugZ));
    // Still the two lines from the debug manager: the same lookup without debug mode added none.
    EXPECT_EQ(rig.world.log.Messages(engine::LogType::Log).size(), 2u);
}

// Content: the surfaces and their tags as files name them.
class SurfaceContent : public ::testing::Test {
protected:
    // The types are registered and the root is set before a test loads an asset by name.
    void SetUp() override {
        engine::RegisterRenderContent();
        MainGame::Environment::RegisterEnvironmentContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/environment/surfaces/content");
    }
    // Cached assets would otherwise outlive the test and be handed to the next one.
    void TearDown() override { engine::Content::ClearCache(); }
    hush_test::World world;
};

TEST_F(SurfaceContent, AManagerAssetNamesItsSurfacesAndTheirMaterials) {
    const auto manager = engine::Content::LoadAsset<SurfaceManager>("Surfaces/Manager");
    EXPECT_EQ(manager->LayerMask(), 1);
    EXPECT_EQ(manager->CommonSurface().Name(), "Ground") << "named after its file";
    // An ASSERT, because the following lines read the first element.
    ASSERT_EQ(manager->SurfacesTags().size(), 1u);
    // This surface has a name of its own, which goes before the name of its file, Rug.
    EXPECT_EQ(manager->SurfacesTags()[0].surface->Name(), "Woven rug");
    EXPECT_EQ(manager->SurfacesTags()[0].material->Name(), "Cloth");
    const auto rug = engine::Content::LoadAsset<SurfaceData>("Surfaces/Rug");
    // Compares pointers: loading the asset by name yields the same object that the manager's entry
    // already holds.
    EXPECT_EQ(manager->SurfacesTags()[0].surface, rug) << "one asset, shared";
    ASSERT_EQ(rug->TextureRects().size(), 1u);
    // The texture is shared in the same way, and it has to be, since a spot is matched by texture
    // identity and not by name.
    EXPECT_EQ(rug->TextureRects()[0].OriginalTexture,
              engine::Content::LoadAsset<engine::Texture>("Textures/Atlas"));
    EXPECT_EQ(rug->StepsSounds().size(), 0u);
    // A dictionary: each surface once, with a material.
    EXPECT_THROW(engine::Content::LoadAsset<SurfaceManager>("Surfaces/Twice"), engine::ContentException);
    // Both faults must surface while the asset loads, not at some later lookup.
    EXPECT_THROW(engine::Content::LoadAsset<SurfaceManager>("Surfaces/NoMaterial"), engine::ContentException);
}

TEST_F(SurfaceContent, AnIdentifierNamesTheFirstOfItsListForANonConvexMeshElseItsOneSurface) {
    // One template gives three identifiers to compare: the root and its children Floor and Empty.
    auto& rug = engine::Content::Instantiate(*engine::Content::LoadTemplate("Identified"));
    // The surface may be null, so it is tested before its name is read. The component itself must
    // exist on each object asked.
    const auto nameOf = [](const engine::GameObject& object) {
        const auto info = object.GetComponent<MainGame::Environment::SurfaceIdentifier>()->SurfaceInfo();
        return info.SurfaceData ? info.SurfaceData->Name() : std::string("none");
    };
    EXPECT_EQ(nameOf(rug), "Woven rug");
    EXPECT_EQ(nameOf(rug.transform().Find("Floor")->gameObject()), "Ground");
    // An identifier with nothing to name reports no surface, it does not fall back on a common
    // one.
    EXPECT_EQ(nameOf(rug.transform().Find("Empty")->gameObject()), "none");
}

}  // namespace surfaces_test
