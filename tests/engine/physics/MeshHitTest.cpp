// Ray hits on mesh colliders: the triangle, the barycentric coordinate in it and the texture coordinate of a
// shared mesh there, whatever the collider's pose.

#include <gtest/gtest.h>

#include <memory>

#include "PhysicsFixture.h"
#include "engine/render/Mesh.h"

namespace {

using engine::Physics;
using engine::Vector2;
using engine::Vector3;

// A 2 x 2 floor quad on XZ around the origin, as two sub-meshes of one triangle each, its uv running 0..1
// from (-1, -1) to (1, 1).
std::shared_ptr<engine::Mesh> Quad(bool withUv = true) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}});
    mesh->SetSubMeshes({{0, 1, 2}, {0, 2, 3}});
    if (withUv) mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    return mesh;
}

class MeshHitTest : public hush_test::PhysicsTest {
protected:
    engine::MeshCollider& Rug(const Vector3& position, const Vector3& scale,
                              std::shared_ptr<const engine::Mesh> mesh) {
        engine::GameObject& object = Object("Rug", position);
        object.transform().SetLocalScale(scale);
        object.transform().SetRotation(engine::Quaternion(glm::radians(Vector3(0, 90, 0))));
        object.SetActive(false);
        auto& collider = object.AddComponent<engine::MeshCollider>();
        collider.SetSharedMesh(std::move(mesh));
        object.SetActive(true);
        return collider;
    }
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(MeshHitTest, ARayReportsTheTriangleItsWeightsAndTheInterpolatedUvOfAPosedSharedMesh) {
    // Scaled 2x along its X, turned 90 degrees about Y and placed at (10, 1, 0): local (x, 0, z) lies at
    // world (10 + z, 1, -2x).
    const engine::MeshCollider& rug = Rug({10, 1, 0}, {2, 1, 1}, Quad());
    EXPECT_EQ(rug.triangles().size(), 6u) << "both sub-meshes";
    struct Case {
        Vector2 local;  // where on the quad (x, z) the ray comes down
        int triangle;
        Vector3 weights;
        Vector2 uv;
    };
    const Case cases[] = {
        {{-0.5f, 0.5f}, 0, {0.25f, 0.5f, 0.25f}, {0.25f, 0.75f}},
        {{-0.8f, 0}, 0, {0.5f, 0.4f, 0.1f}, {0.1f, 0.5f}},
        {{0.5f, -0.5f}, 1, {0.25f, 0.25f, 0.5f}, {0.75f, 0.25f}},
        {{0.9f, -0.8f}, 1, {0.05f, 0.1f, 0.85f}, {0.95f, 0.1f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.local.x << ", " << c.local.y);
        const Vector3 above(10 + c.local.y, 5, -2 * c.local.x);
        const auto hit = Physics::Raycast(above, {0, -1, 0});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, &rug);
        EXPECT_EQ(hit->triangleIndex, c.triangle);
        ExpectNear(hit->barycentricCoordinate, c.weights);
        EXPECT_NEAR(hit->textureCoord.x, c.uv.x, 1e-4f);
        EXPECT_NEAR(hit->textureCoord.y, c.uv.y, 1e-4f);
    }
    // RaycastAll reports the same for its hit.
    const auto all = Physics::RaycastAll({10.5f, 5, 1}, {0, -1, 0});
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].triangleIndex, 0);
    EXPECT_NEAR(all[0].textureCoord.x, 0.25f, 1e-4f);
}

TEST_F(MeshHitTest, WithoutUvOrSharedMeshTheTextureCoordIsZeroAndOtherShapesReportNoTriangle) {
    Rug({0, 0, 0}, {1, 1, 1}, Quad(false));
    const auto noUv = Physics::Raycast({0.5f, 5, 0.5f}, {0, -1, 0});
    ASSERT_TRUE(noUv);
    EXPECT_GE(noUv->triangleIndex, 0);
    EXPECT_EQ(noUv->textureCoord, Vector2(0, 0));
    EXPECT_NEAR(noUv->barycentricCoordinate.x + noUv->barycentricCoordinate.y + noUv->barycentricCoordinate.z,
                1, 1e-4f);

    // The collider's own triangles: weights still, no texture.
    engine::GameObject& own = Object("Own", {5, 0, 0});
    own.SetActive(false);
    auto& ownMesh = own.AddComponent<engine::MeshCollider>();
    ownMesh.SetMesh({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}}, {0, 1, 2});
    own.SetActive(true);
    const auto inline_ = Physics::Raycast({4.5f, 5, 0.5f}, {0, -1, 0});
    ASSERT_TRUE(inline_);
    EXPECT_EQ(inline_->triangleIndex, 0);
    ExpectNear(inline_->barycentricCoordinate, {0.25f, 0.5f, 0.25f});
    EXPECT_EQ(inline_->textureCoord, Vector2(0, 0));

    // A convex mesh (a pyramid) and a box: no triangle.
    engine::GameObject& pyramid = Object("Pyramid", {0, 0, 8});
    pyramid.SetActive(false);
    auto& hull = pyramid.AddComponent<engine::MeshCollider>();
    hull.SetMesh({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {0, 1, 0}}, {0, 1, 2, 0, 1, 3, 1, 2, 3, 0, 2, 3});
    hull.SetConvex(true);
    pyramid.SetActive(true);
    Box("Crate", {-5, 0, 0}, {1, 1, 1});
    for (const Vector3& from : {Vector3(-0.2f, 5, 8.2f), Vector3(-5, 5, 0)}) {
        const auto hit = Physics::Raycast(from, {0, -1, 0});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->triangleIndex, -1);
        EXPECT_EQ(hit->barycentricCoordinate, Vector3(0, 0, 0));
        EXPECT_EQ(hit->textureCoord, Vector2(0, 0));
    }
}

TEST_F(MeshHitTest, SettingASharedMeshReplacesTheCollidersOwnTrianglesAndSetMeshLetsGoOfIt) {
    engine::GameObject& object = Object("Patch", {0, 0, 0});
    auto& collider = object.AddComponent<engine::MeshCollider>();
    collider.SetMesh({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}}, {0, 1, 2});
    const auto quad = Quad();
    collider.SetSharedMesh(quad);
    EXPECT_EQ(collider.vertices().size(), 4u);
    // (0.5, -0.5) is only on the quad's second triangle.
    ASSERT_TRUE(Physics::Raycast({0.5f, 5, -0.5f}, {0, -1, 0}));
    collider.SetMesh({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}}, {0, 1, 2});
    EXPECT_EQ(collider.sharedMesh(), nullptr);
    EXPECT_FALSE(Physics::Raycast({0.5f, 5, -0.5f}, {0, -1, 0}));
}

}  // namespace
