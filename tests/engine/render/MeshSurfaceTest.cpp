// What game code reads of a drawn surface: a mesh's sub-meshes, uv and readability, and the texture of the
// material each sub-mesh is drawn with.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"

namespace {

using engine::Mesh;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Checks what can be read back from a mesh and from the materials it is drawn with, for assets
// loaded from content and for a mesh made in code. The fixture registers the render types and sets
// the content root before any load. Loaded assets are shared: loading the same path again gives
// the same object, and the tests compare pointers to show it. Because a change to a shared asset
// would otherwise outlive the test that made it, the cache is cleared when the fixture goes away.
class MeshSurfaceTest : public ::testing::Test {
protected:
    MeshSurfaceTest() {
        engine::RegisterRenderContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/render/content");
    }
    ~MeshSurfaceTest() override { engine::Content::ClearCache(); }

    engine::Application app;
    engine::SceneManager scenes{app};
};

TEST_F(MeshSurfaceTest, SubMeshesJoinIntoTheTrianglesAndEachKeepsItsOwnCorners) {
    const auto rug = engine::Content::LoadAsset<Mesh>("Meshes/Rug");
    EXPECT_EQ(rug->name(), "Rug");
    // Not readable, yet its triangles and uv can still be read below.
    EXPECT_FALSE(rug->isReadable());
    EXPECT_EQ(rug->subMeshCount(), 2);
    // The joined list is the sub-meshes' indices in order: (0, 1, 2) from the first, then (0, 2,
    // 3) from the second. Both index the same vertices.
    EXPECT_THAT(rug->triangles(), ElementsAre(0, 1, 2, 0, 2, 3));
    EXPECT_THAT(rug->GetTriangles(1), ElementsAre(0, 2, 3));
    EXPECT_EQ(rug->uv()[2], engine::Vector2(1, 1));
    EXPECT_EQ(rug->data().triangleCount(), 2) << "all sub-meshes are drawn";
    // With two sub-meshes the valid indices are 0 and 1. One past the end and a negative index
    // both throw; neither gives an empty list.
    EXPECT_THROW((void)rug->GetTriangles(2), engine::ArgumentOutOfRangeException);
    EXPECT_THROW((void)rug->GetTriangles(-1), engine::ArgumentOutOfRangeException);

    // Made in code: one sub-mesh until told otherwise; a change rebuilds the drawing data.
    Mesh mesh;
    // Vertices go in first, so that the indices set next have corners to refer to.
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
    mesh.SetTriangles({0, 1, 2});
    EXPECT_EQ(mesh.subMeshCount(), 1);
    EXPECT_THAT(mesh.GetTriangles(0), ElementsAre(0, 1, 2));
    // Reading the drawing data here, before the sub-meshes change, means the later count of 2 can
    // only come from data that was built anew.
    EXPECT_EQ(mesh.data().triangleCount(), 1);
    // Replaces the earlier triangles and does not add to them: six indices result, not nine.
    mesh.SetSubMeshes({{0, 1, 2}, {1, 3, 2}});
    EXPECT_THAT(mesh.triangles(), ElementsAre(0, 1, 2, 1, 3, 2));
    EXPECT_EQ(mesh.data().triangleCount(), 2);
    EXPECT_TRUE(mesh.isReadable());
}

TEST_F(MeshSurfaceTest, BadSubMeshesAndUvAreRefusedByField) {
    // Pairs a file with the field its error message must name; for a single bad part that includes
    // its index, so subMeshes[1] is the second one.
    struct Case {
        const char* path;
        const char* where;
    };
    const Case cases[] = {
        {"Meshes/BadUv", "uv"},
        {"Meshes/BadPart", "subMeshes[1]"},
        {"Meshes/Both", "subMeshes"},
    };
    // Written with try and catch because the message matters as well as the type. A load that
    // succeeds is noted as a failure and the loop goes on to the next file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            (void)engine::Content::LoadAsset<Mesh>(c.path);
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentException& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.where));
        }
    }
}

TEST_F(MeshSurfaceTest, ARenderersSlotsGiveEachSubMeshsMaterialAndItsMainTexture) {
    engine::GameObject& floor = engine::Content::Instantiate(*engine::Content::LoadTemplate("RugFloor"));
    const auto* renderer = floor.GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Compares pointers: the renderer holds the very mesh that content hands out, not an equal
    // copy.
    EXPECT_EQ(renderer->sharedMesh(), engine::Content::LoadAsset<Mesh>("Meshes/Rug"));
    // Material slots line up with sub-meshes, two of each here. The assertion ends the test before
    // a missing slot could be indexed.
    ASSERT_EQ(renderer->sharedMaterials().size(), 2u);
    // A material without a main texture gives null, which callers have to expect.
    EXPECT_EQ(renderer->sharedMaterials()[0]->mainTexture(), nullptr);
    const auto& atlas = renderer->sharedMaterials()[1]->mainTexture();
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas, engine::Content::LoadAsset<engine::Texture>("Textures/Atlas"))
        << "one texture, by identity";
    EXPECT_EQ(atlas->name(), "Atlas");
    EXPECT_EQ(atlas->width(), 512);
    EXPECT_EQ(atlas->height(), 256);

    const auto other = std::make_shared<engine::Texture>("Other", 4, 4);
    // The change goes through the renderer's slot, and the next load of the same material must
    // show it, since both refer to one object.
    renderer->sharedMaterials()[1]->SetMainTexture(other);
    EXPECT_EQ(engine::Content::LoadAsset<engine::Material>("Materials/Carpet")->mainTexture(), other)
        << "a material is changed in place for all its users";
}

}  // namespace
