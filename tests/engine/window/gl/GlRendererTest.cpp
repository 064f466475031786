// The 3D pass drawn for real into an offscreen framebuffer of a hidden window: shapes where the camera
// looks, lights that brighten what they reach, fog that swallows what is far. Needs a display.

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/window/Window.h"
#include "engine/window/gl/GlRenderer.h"

namespace gl_renderer_test {
namespace {

using engine::Color;
using engine::Vector3;

// Window, framebuffer and drawn area share this size, so the pixel read back is always the middle
// of the picture.
constexpr int kSize = 64;

// Channels are 0 to 255 but held as int, so their sum (765 for white) and the margins added to it
// cannot overflow.
struct Pixel {
    int r, g, b;
    [[nodiscard]] int brightness() const { return r + g + b; }
};

class GlRendererTest : public ::testing::Test {
protected:
    // Leaving early, by the skip or a failed ASSERT, skips the test's body but not TearDown, which
    // must therefore cope with members that were never filled.
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display (DISPLAY is not set)";
        // A test of SDL's event queue in this program may have left its video driver on "dummy".
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        std::string error;
        engine::Window::Settings settings;
        settings.hidden = true;
        settings.width = kSize;
        settings.height = kSize;
        settings.vsync = false;
        // The window brings the GL context with it, so it has to exist before the first gl call
        // below.
        window = engine::Window::Create(settings, &error);
        ASSERT_NE(window, nullptr) << error;

        // Drawing goes to a framebuffer of the test's own, because the pixels of a hidden window
        // are not guaranteed to hold what was drawn. It stays bound, and Centre both draws to it
        // and reads from it.
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        // The first renderbuffer holds the colour, 8 bits a channel to match the bytes read back;
        // the second holds the depth.
        glGenRenderbuffers(2, targets.data());
        glBindRenderbuffer(GL_RENDERBUFFER, targets[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kSize, kSize);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, targets[0]);
        glBindRenderbuffer(GL_RENDERBUFFER, targets[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kSize, kSize);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, targets[1]);
        ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));

        renderer = std::make_unique<engine::GlRenderer>();
        ASSERT_TRUE(renderer->Initialize());

        // The camera stays at the origin looking along +Z, so a positive z is in front of it.
        engine::GameObject& eye = Create("Eye");
        eye.SetTag("MainCamera");
        eye.AddComponent<engine::Camera>();
        settingsObject = &Create("Settings").AddComponent<engine::RenderSettings>();
        // Full white ambient light shows a material's colour as it is without any lamp; the light
        // test turns it down.
        settingsObject->SetAmbientLight({1, 1, 1, 1});
    }

    void TearDown() override {
        // The renderer goes first, while the window and its GL context are still alive; the window
        // itself is destroyed only with the fixture's members.
        renderer.reset();
        // Zero means that SetUp ended before the framebuffer was made, perhaps without a GL
        // context, so no gl call may be made.
        if (framebuffer != 0) {
            glDeleteFramebuffers(1, &framebuffer);
            glDeleteRenderbuffers(2, targets.data());
        }
    }

    engine::GameObject& Create(const char* name) { return scenes.ActiveScene().CreateGameObject(name); }

    // Each box gets a material of its own, so its colour touches no other shape. The returned
    // renderer lets a test move, hide or reshape the box between draws.
    engine::MeshRenderer& Box(const Vector3& position, Color color) {
        engine::GameObject& box = Create("Box");
        box.transform().SetPosition(position);
        auto& mesh = box.AddComponent<engine::MeshRenderer>();
        mesh.SetMesh(engine::PrimitiveType::Box);
        auto material = std::make_shared<engine::Material>("Shaders/Lit");
        material->SetColor(color);
        mesh.SetSharedMaterial(material);
        return mesh;
    }

    // Draws the scene afresh on every call, so a change made just before shows in the result.
    // glReadPixels waits for the drawing to finish before it returns the pixel.
    Pixel Centre() {
        renderer->Draw(scenes, kSize, kSize);
        std::array<unsigned char, 4> rgba{};
        glReadPixels(kSize / 2, kSize / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return {rgba[0], rgba[1], rgba[2]};
    }

    engine::Application app;
    engine::SceneManager scenes{app};
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::GlRenderer> renderer;
    engine::RenderSettings* settingsObject = nullptr;
    GLuint framebuffer = 0;
    std::array<GLuint, 2> targets{};
};

TEST_F(GlRendererTest, ARedBoxInFrontOfTheCameraFillsTheMiddleAndHidesWhenDisabled) {
    engine::MeshRenderer& box = Box({0, 0, 3}, {1, 0, 0, 1});
    const Pixel red = Centre();
    EXPECT_GT(red.r, 240);
    EXPECT_LT(red.g, 10);
    EXPECT_LT(red.b, 10);

    box.SetEnabled(false);
    EXPECT_EQ(Centre().brightness(), 0) << "a disabled renderer draws nothing";
    box.SetEnabled(true);
    box.transform().SetPosition({0, 0, -3});
    EXPECT_EQ(Centre().brightness(), 0) << "behind the camera";
    // Back in front and enabled, so only the layer can hide the box in the last check.
    box.transform().SetPosition({0, 0, 3});
    // Every layer except 5. The camera found is the one SetUp made, the only one in the scene.
    scenes.ActiveScene().FindObjectsOfType<engine::Camera>().front()->SetCullingMask(~(1 << 5));
    box.gameObject().SetLayer(5);
    EXPECT_EQ(Centre().brightness(), 0) << "a layer the camera leaves out";
}

TEST_F(GlRendererTest, EachKindOfLightBrightensTheFaceItReachesAndNotOneFacingAway) {
    settingsObject->SetAmbientLight({0.1f, 0.1f, 0.1f, 1});
    Box({0, 0, 3}, {1, 1, 1, 1});
    const int unlit = Centre().brightness();
    // The limit is 40 for each of the three channels; an ambient of 0.1 is about 26 of 255, which
    // leaves some room.
    EXPECT_LT(unlit, 3 * 40) << "ambient only";

    struct Case {
        engine::LightType type;
        Vector3 towards;  // a pose from which the light reaches the box's face towards the camera
        Vector3 away;     // one from which it reaches only the far side
    };
    // A directional light has no place, only a direction, so both its positions are the origin and
    // the rotation alone makes the difference.
    const Case cases[] = {
        {engine::LightType::Directional, {0, 0, 0}, {0, 0, 0}},
        {engine::LightType::Point, {0, 0, 1}, {0, 0, 5}},
        {engine::LightType::Spot, {0, 0, 1}, {0, 0, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.type));
        engine::GameObject& object = Create("Light");
        auto& light = object.AddComponent<engine::Light>();
        light.SetType(c.type);
        // Far enough for both poses: each is 2 units from the centre of the box at z = 3.
        light.SetRange(10);
        object.transform().SetPosition(c.towards);
        object.transform().SetRotation(engine::Quaternion(1, 0, 0, 0));  // shining along +Z, at the box
        // At least 100 more in each channel than the ambient light gives.
        EXPECT_GT(Centre().brightness(), unlit + 3 * 100);

        object.transform().SetPosition(c.away);
        // Half a turn about the y axis, with w given first, takes +Z to -Z. The light now stands
        // behind the box and shines back towards the camera.
        object.transform().SetRotation(engine::Quaternion(0, 0, 1, 0));  // turned round, along -Z
        // Exactly equal, not just close: the face the camera sees gets nothing from this light.
        EXPECT_EQ(Centre().brightness(), unlit) << "the lit side faces away from the camera";
        // The object stays in the scene, so its light is switched off; otherwise it would add to
        // the next kind's measurement.
        light.SetEnabled(false);
    }
}

TEST_F(GlRendererTest, FogFadesFarShapesIntoTheFogColourAndMeshesAreBuiltOnce) {
    settingsObject->SetFog(true);
    settingsObject->SetFogColor({0, 0, 0, 1});
    // The box is drawn at z = 2, 8 and 14: near the fog's start, well inside it, and past its end
    // at 12. The fog is black, so more fog means a darker pixel.
    settingsObject->SetFogDistances(1, 12);
    engine::MeshRenderer& box = Box({0, 0, 2}, {1, 1, 1, 1});
    const int near = Centre().brightness();
    box.transform().SetPosition({0, 0, 8});
    const int far = Centre().brightness();
    box.transform().SetPosition({0, 0, 14});
    const int beyond = Centre().brightness();
    EXPECT_GT(near, far + 3 * 60);
    EXPECT_GT(far, beyond);
    EXPECT_EQ(beyond, 0) << "past the fog's end only the fog colour shows";

    // Three draws of the box at different places have added no mesh to the count.
    EXPECT_EQ(renderer->gpuMeshCount(), 6) << "the primitives, built in Initialize";
}

TEST_F(GlRendererTest, AMeshAssetDrawsWithItsOwnTrianglesAndGoesToTheGpuOnce) {
    engine::RegisterRenderContent();
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/render/content");
    // Shifted by -0.2, the triangle covers the view's axis at its own point (0.2, 0.2), which lies
    // inside it.
    engine::MeshRenderer& wedge = Box({-0.2f, -0.2f, 2}, {0, 1, 0, 1});
    // Takes away the shape that Box set, so what shows later can only be the mesh asset.
    wedge.SetMesh(engine::PrimitiveType::None);
    EXPECT_EQ(Centre().brightness(), 0) << "no shape, nothing drawn";
    // Its first triangle spans x, y in 0..1 at z = 0, facing the camera.
    wedge.SetMeshAsset(engine::Content::LoadAsset<engine::MeshAsset>("Meshes/Wedge"));
    const Pixel green = Centre();
    EXPECT_GT(green.g, 240);
    EXPECT_LT(green.r, 10);
    for (int frame = 0; frame < 3; ++frame) (void)Centre();
    // The six primitives and the wedge: one upload, though it has been drawn four times.
    EXPECT_EQ(renderer->gpuMeshCount(), 7);
    // The view's axis now meets the wedge's plane at its own (0.8, 0.8). That is inside the square
    // from 0 to 1 but beyond the slanted edge, so a shape drawn as its bounding box would fail
    // here.
    wedge.transform().SetPosition({-0.8f, -0.8f, 2});
    EXPECT_EQ(Centre().brightness(), 0) << "outside the triangle";
    // The cache outlives the test, so the assets loaded from this test's root are dropped.
    engine::Content::ClearCache();
}

}  // namespace
}  // namespace gl_renderer_test
