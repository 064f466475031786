// Primitive meshes built on the CPU, mesh assets, and the drawing data that comes from content: mesh
// renderers with their shape and material, lights, ambient and fog.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"

namespace render_mesh_test {
namespace {

using engine::BuildPrimitiveMesh;
using engine::MeshData;
using engine::PrimitiveType;
using engine::Vector3;

// Checks the geometry of the built-in shapes, then the meshes, renderers, lights and settings that
// come from content. The shape test is driven by a table of expected counts and bounds and needs
// no application, since the shapes are built directly. The content tests use a fixture that
// registers the render types, sets the content root and clears the cache at the end. They
// instantiate templates and then read static lists of renderers and lights, which follow objects
// as these are enabled, disabled and deactivated.
struct PrimitiveCase {
    PrimitiveType type;
    int vertices;
    int triangles;
    Vector3 boundsMin;
    Vector3 boundsMax;
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(PrimitiveMeshTest, EachShapeHasItsSizeUnitNormalsAndClockwiseFrontsFacingOut) {
    // The counts follow from the grids. The box has 6 faces of 4 corners, so no corner is shared
    // between faces. The sphere has 17 rings of 25 corners, the seam's corner being doubled, and
    // 16 * 24 * 2 = 768 triangles less 48, as the rows at the two poles need one triangle per
    // segment instead of two: 720. The capsule has one ring more. The plane is 11 * 11 corners for
    // 10 * 10 squares of two triangles.
    const PrimitiveCase cases[] = {
        {PrimitiveType::Box, 24, 12, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveType::Sphere, 17 * 25, 16 * 24 * 2 - 2 * 24, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveType::Capsule, 18 * 25, 17 * 24 * 2 - 2 * 24, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {PrimitiveType::Cylinder, 2 * 25 + 2 * 26, 24 * 2 + 2 * 24, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {PrimitiveType::Plane, 121, 200, {-5, 0, -5}, {5, 0, 5}},
        {PrimitiveType::Quad, 4, 2, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
    };
    for (const PrimitiveCase& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.type));
        const MeshData mesh = BuildPrimitiveMesh(c.type);
        EXPECT_EQ(static_cast<int>(mesh.positions.size()), c.vertices);
        // Must hold before the loop below, which looks up normals with the same indices as
        // positions.
        ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
        EXPECT_EQ(mesh.triangleCount(), c.triangles);
        // The triangle loop reads three indices at a time, so a remainder would take it past the
        // end.
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        ExpectNear(mesh.boundsMin, c.boundsMin);
        ExpectNear(mesh.boundsMax, c.boundsMax);

        for (const Vector3& normal : mesh.normals) ASSERT_NEAR(glm::length(normal), 1, 1e-5f);
        // Corners are shared between triangles, so a set counts each of them once. At the end it
        // may fall short of the positions by at most two: the sphere must use at least 423 of its
        // 425.
        std::set<std::uint32_t> used;
        const Vector3 centre = (mesh.boundsMin + mesh.boundsMax) * 0.5f;
        for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
            const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], cc = mesh.indices[t + 2];
            // Checked before the positions are read. The indices are unsigned, so the upper bound
            // is enough.
            ASSERT_LT(std::max({a, b, cc}), mesh.positions.size());
            used.insert({a, b, cc});
            // Left-handed: clockwise seen from the front means cross(b - a, c - a) points at the viewer.
            const Vector3 face =
                glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[cc] - mesh.positions[a]);
            // For a quad's triangle (-0.5, -0.5, 0), (-0.5, 0.5, 0), (0.5, 0.5, 0) the edges are
            // (0, 1, 0) and (1, 1, 0), whose cross product is (0, 0, -1). That agrees with normals
            // along -Z. The comparison is strict, so a triangle without area, whose cross product
            // is zero, fails as well.
            ASSERT_GT(glm::dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[cc]), 0)
                << "triangle " << t / 3;
            // Flat shapes are left out: their centre lies in the surface, so the line from it to a
            // triangle's middle is at right angles to the face and the dot product would be 0.
            if (c.type != PrimitiveType::Plane && c.type != PrimitiveType::Quad) {
                const Vector3 middle = (mesh.positions[a] + mesh.positions[b] + mesh.positions[cc]) / 3.0f;
                ASSERT_GT(glm::dot(face, middle - centre), 0) << "a closed shape's fronts face outwards";
            }
        }
        // Only the seam's last pole corners may go unused.
        EXPECT_GE(used.size() + 2, mesh.positions.size());
    }
    // No shape gives an empty mesh, not an error.
    EXPECT_TRUE(BuildPrimitiveMesh(PrimitiveType::None).positions.empty());
    // The quad faces a camera that looks along +Z; the plane faces up.
    ExpectNear(BuildPrimitiveMesh(PrimitiveType::Quad).normals.front(), {0, 0, -1});
    ExpectNear(BuildPrimitiveMesh(PrimitiveType::Plane).normals.front(), {0, 1, 0});
}

// Shared set-up for the tests that read content. The cache is cleared at the end so that no asset
// loaded or changed here is handed to a later test.
class RenderContentTest : public ::testing::Test {
protected:
    RenderContentTest() {
        engine::RegisterRenderContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/render/content");
    }
    ~RenderContentTest() override { engine::Content::ClearCache(); }

    engine::Application app;
    engine::SceneManager scenes{app};
};

TEST_F(RenderContentTest, MeshAssetsGetNormalsAndBoundsAndBadOnesAreRefusedByName) {
    const auto wedge = engine::Content::LoadAsset<engine::MeshAsset>("Meshes/Wedge");
    // A reference into the asset, which the pointer above keeps alive for the rest of the test.
    const MeshData& mesh = wedge->data();
    EXPECT_EQ(mesh.triangleCount(), 2);
    ExpectNear(mesh.boundsMax, {1, 1, 1});
    // Corner 2 is only in the first triangle, whose front faces -Z; corner 3 only in the second (-X).
    ExpectNear(mesh.normals[2], {0, 0, -1});
    ExpectNear(mesh.normals[3], {-1, 0, 0});
    // Only the length is checked. Where two faces meet, a sum such as (0, 0, -1) + (-1, 0, 0) has
    // length 1.414 and has to be scaled back to 1.
    EXPECT_NEAR(glm::length(mesh.normals[0]), 1, 1e-5f);

    // Two different faults in the files, both reported under the field triangles.
    for (const char* bad : {"Meshes/BadIndex", "Meshes/Ragged"}) {
        SCOPED_TRACE(bad);
        try {
            (void)engine::Content::LoadAsset<engine::MeshAsset>(bad);
            ADD_FAILURE() << "loaded";
        } catch (const engine::Exception& error) {
            EXPECT_NE(std::string(error.what()).find("triangles"), std::string::npos) << error.what();
        }
    }
}

TEST_F(RenderContentTest, RenderersLightsAndSettingsComeFromContentAndOnlyEnabledOnesAreListed) {
    // Counted beforehand, so that the later check depends only on what the template adds.
    const std::size_t renderersBefore = engine::Renderer::allRenderers().size();
    engine::GameObject& root = engine::Content::Instantiate(*engine::Content::LoadTemplate("Scenery"));

    auto* crate = root.transform().Find("Crate")->gameObject().GetComponent<engine::MeshRenderer>();
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->mesh(), PrimitiveType::Box);
    ExpectNear(crate->meshCenter(), {0, 0.5f, 0});
    ExpectNear(crate->meshSize(), {2, 1, 3});
    // The matrix takes a corner of the unit box into the world: (0.5, 0.5, 0.5) times the size (2,
    // 1, 3) is (1, 0.5, 1.5), and adding the centre (0, 0.5, 0) gives (1, 1, 1.5). The fourth
    // component must be 1, or the centre's offset would be dropped.
    ExpectNear(Vector3(crate->meshToWorldMatrix() * engine::Vector4(0.5f, 0.5f, 0.5f, 1)), {1, 1, 1.5f});
    const auto& red = crate->sharedMaterial();
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(red->emission(), (engine::Color{0.1f, 0.2f, 0.3f, 1}));
    // The texture is read here as its content path, not as a loaded object.
    EXPECT_EQ(red->texture(), "Textures/Rust");
    EXPECT_EQ(engine::Material().color(), (engine::Color{1, 1, 1, 1})) << "white when a file leaves it out";

    auto* wedge = root.transform().Find("Wedge")->gameObject().GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(wedge->meshAsset(), engine::Content::LoadAsset<engine::MeshAsset>("Meshes/Wedge"));

    auto* body = root.GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->mesh(), PrimitiveType::Capsule);
    // Held by reference on purpose: the list is read again after the body is enabled and after the
    // crate is deactivated, and must show both changes. The two renderers added so far are the
    // crate and the wedge.
    const auto& listed = engine::Renderer::allRenderers();
    EXPECT_EQ(listed.size(), renderersBefore + 2) << "the disabled body is not drawn";
    body->SetEnabled(true);
    // A renderer that becomes enabled joins at the end of the list.
    EXPECT_EQ(listed.back(), body);
    // Here the component stays enabled and only its object goes inactive, which must be enough to
    // take it off the list.
    crate->gameObject().SetActive(false);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), crate), 0) << "an inactive object draws nothing";

    // Stops the test before the two lights are indexed. The sun is expected first and the torch
    // second.
    ASSERT_EQ(engine::Light::allLights().size(), 2u);
    const engine::Light& sun = *engine::Light::allLights()[0];
    EXPECT_EQ(sun.type(), engine::LightType::Directional);
    EXPECT_EQ(sun.color(), (engine::Color{1, 0.9f, 0.8f, 1}));
    EXPECT_FLOAT_EQ(sun.intensity(), 1.5f);
    const engine::Light& torch = *engine::Light::allLights()[1];
    EXPECT_EQ(torch.type(), engine::LightType::Spot);
    EXPECT_FLOAT_EQ(torch.range(), 8);
    EXPECT_FLOAT_EQ(torch.spotAngle(), 40);

    // The settings are in force through the instantiated template, hence the null check before
    // they are read.
    const engine::RenderSettings* settings = engine::RenderSettings::active();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->ambientLight(), (engine::Color{0.05f, 0.05f, 0.1f, 1}));
    EXPECT_TRUE(settings->fog());
    EXPECT_FLOAT_EQ(settings->fogStartDistance(), 2);
    EXPECT_FLOAT_EQ(settings->fogEndDistance(), 12);
    // Deactivating the root withdraws everything below it at once: there are no active settings,
    // and both lights leave the list.
    root.SetActive(false);
    EXPECT_EQ(engine::RenderSettings::active(), nullptr);
    EXPECT_TRUE(engine::Light::allLights().empty());
}

TEST_F(RenderContentTest, TheCullingMaskPicksTheLayersDrawn) {
    auto& camera = scenes.ActiveScene().CreateGameObject("Eye").AddComponent<engine::Camera>();
    EXPECT_TRUE(camera.DrawsLayer(0));
    EXPECT_TRUE(camera.DrawsLayer(31)) << "all layers by default";
    // Bit n of the mask stands for layer n. The mask is now 16, which has bit 4 set and bit 0
    // clear, so layer 4 is drawn and layer 0 is not. Setting a mask replaces the old one and does
    // not add to it.
    camera.SetCullingMask(1 << 4);
    EXPECT_TRUE(camera.DrawsLayer(4));
    EXPECT_FALSE(camera.DrawsLayer(0));
}

}  // namespace
}  // namespace render_mesh_test
