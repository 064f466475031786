// World points back onto the screen (the inverse of a screen ray, behind the camera flagged), and a
// renderer's float read that falls back from its block to the material's own named floats from content.

#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"

namespace projection_floats_test {
namespace {

using engine::Vector2;
using engine::Vector3;

// Checks two separate things on one fixture: that projecting a point undoes casting a ray through
// a pixel, and where a renderer's GetFloat takes its value from. The camera test goes from pixel
// to world point and back and compares with the pixel it began with. The renderer test reads the
// same float with no material, with a material, and with a block on top. The screen size is static
// state, so the fixture sets 800 by 600 before the members are built and 1920 by 1080 when it
// ends.
class ProjectionAndFloatsTest : public ::testing::Test {
protected:
    ProjectionAndFloatsTest() { engine::Screen::SetResolution(800, 600); }
    ~ProjectionAndFloatsTest() override { engine::Screen::SetResolution(1920, 1080); }

    // Declared before the scene manager, which is built on it and so must be destroyed first.
    engine::Application app;
    engine::SceneManager scenes{app};
};

TEST_F(ProjectionAndFloatsTest, AWorldPointShowsWhereTheScreenRayThroughItLeaves) {
    engine::GameObject& eye = scenes.ActiveScene().CreateGameObject("Eye");
    eye.transform().SetPosition({1, 2, -3});
    // Turned about three axes and moved off the origin, so that a swapped axis, sign or offset
    // shows as a wrong pixel.
    eye.transform().SetRotation(engine::Rotation::Euler(20, -35, 10));
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetFieldOfView(50);
    for (const Vector2 point : {Vector2(400, 300), Vector2(0, 0), Vector2(800, 600), Vector2(123, 456)}) {
        const engine::Ray ray = camera.ScreenPointToRay(point);
        const Vector3 seen = camera.WorldToScreenPoint(ray.GetPoint(7));
        EXPECT_NEAR(seen.x, point.x, 2e-3);
        EXPECT_NEAR(seen.y, point.y, 2e-3);
        // The bound is 3.5 rather than 7 because a ray toward a corner leans away from the view
        // axis and gains less depth than its length.
        EXPECT_GT(seen.z, 7 * 0.5f) << "the depth is in front";
    }
    EXPECT_LE(camera.WorldToScreenPoint(eye.transform().position() - eye.transform().forward()).z, 0)
        << "behind the camera";
}

TEST_F(ProjectionAndFloatsTest, ARenderersFloatFallsBackFromItsBlockToTheMaterial) {
    engine::RegisterRenderContent();
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/render/content");
    auto& renderer = scenes.ActiveScene().CreateGameObject("Sign").AddComponent<engine::MeshRenderer>();
    EXPECT_EQ(renderer.GetFloat("_Glow"), 0) << "no material yet";
    renderer.SetSharedMaterial(engine::Content::LoadAsset<engine::Material>("Materials/Glow"));
    EXPECT_FLOAT_EQ(renderer.GetFloat("_Glow"), 0.25f);  // the material's "floats"

    engine::MaterialPropertyBlock block;
    // Reads the current block before changing it, since SetPropertyBlock replaces the stored block
    // as a whole. Here nothing was set yet.
    renderer.GetPropertyBlock(block);
    block.SetFloat("_Glow", 0.5f);
    renderer.SetPropertyBlock(block);
    EXPECT_FLOAT_EQ(renderer.GetFloat("_Glow"), 0.5f);
    EXPECT_FLOAT_EQ(renderer.GetFloat("_EmissionStrength"), 1) << "what the block lacks stays the material's";
    EXPECT_FLOAT_EQ(renderer.sharedMaterial()->GetFloat("_Glow"), 0.25f);
    engine::Content::ClearCache();
}

}  // namespace
}  // namespace projection_floats_test
