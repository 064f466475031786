// The UI overlay drawing for real into an offscreen framebuffer; needs a display (Xvfb will do).

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/ui/UiOverlay.h"

namespace ui_overlay_gl_test {
namespace {

// The side of the window, the framebuffer and the screen size given to the overlay alike, so one
// layout unit is one pixel.
constexpr int Size = 64;

// Gives each test a current GL 3.3 core context and its own framebuffer. A test calls the
// overlay's Initialize first, builds objects in the scene, then draws with DrawFrame and reads
// back with Pixel.
class UiOverlayGlTest : public ::testing::Test {
protected:
    // A skip or a failed ASSERT here keeps the test body from running, but TearDown still runs, so
    // whatever was not reached must keep its null or zero value.
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (DISPLAY is not set)";
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // SDL reads these attributes when the window and context are made, so they have to be set
        // first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        // The pixels of a hidden window's own framebuffer are not dependable in GL, so the tests
        // draw into a renderbuffer made below. The framebuffer stays bound for DrawFrame and
        // Pixel.
        window = SDL_CreateWindow("ui overlay test", 0, 0, Size, Size, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        context = SDL_GL_CreateContext(window);
        ASSERT_NE(context, nullptr) << SDL_GetError();
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenRenderbuffers(1, &colour);
        glBindRenderbuffer(GL_RENDERBUFFER, colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, Size, Size);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
        ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    }
    void TearDown() override {
        overlay.reset();  // its GL objects go while the context is current
        // A nonzero name means that a context was made, so no GL call is attempted after a skip or
        // an early failure.
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
        if (colour) glDeleteRenderbuffers(1, &colour);
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (window || context) SDL_Quit();
    }
    // Clears to opaque black first, so a pixel the overlay leaves alone reads 0, 0, 0, 255 and
    // nothing carries over from the frame before.
    void DrawFrame() {
        glViewport(0, 0, Size, Size);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        overlay->Draw(scenes, Size, Size);
        glFinish();
    }
    // The pixel at (x, y), counted from the bottom-left corner as the UI's layout is.
    static std::array<int, 4> Pixel(int x, int y) {
        std::array<unsigned char, 4> rgba{};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GLuint framebuffer = 0, colour = 0;
    engine::Application app;
    engine::SceneManager scenes{app};
    // Constructed before SetUp has made a context, so the constructor must do without GL; that
    // work waits for Initialize.
    std::unique_ptr<engine::UiOverlay> overlay = std::make_unique<engine::UiOverlay>();
};

TEST_F(UiOverlayGlTest, DrawsAColouredRectangleWithItsGroupsAlpha) {
    ASSERT_TRUE(overlay->Initialize());
    engine::GameObject& box = scenes.ActiveScene().CreateGameObject("Box");
    auto& rect = box.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({16, 8});
    rect.SetSizeDelta({32, 16});  // x 16..48, y 8..24
    box.AddComponent<engine::Image>().SetColor({1, 0, 0, 1});

    DrawFrame();
    EXPECT_EQ(Pixel(30, 15), (std::array<int, 4>{255, 0, 0, 255}));
    // Also catches an upside-down picture: flipped, the box would cover rows 40 to 55 and this
    // pixel would be red.
    EXPECT_EQ(Pixel(30, 40), (std::array<int, 4>{0, 0, 0, 255})) << "above the box";
    EXPECT_EQ(Pixel(10, 15), (std::array<int, 4>{0, 0, 0, 255})) << "left of the box";

    auto& group = box.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.5f);
    DrawFrame();
    const auto half = Pixel(30, 15);
    // 255 * 0.5 = 127.5, which may round either way, hence the tolerance.
    EXPECT_NEAR(half[0], 128, 2) << "half red over black";
    EXPECT_EQ(half[1], 0);
}

TEST_F(UiOverlayGlTest, ImagesShowTheirSpritesPictureElseTheirColour) {
    ASSERT_TRUE(overlay->Initialize());
    // HUSH_SOURCE_DIR must be a string literal, as it is joined to the path at compile time.
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/window/ui/content");
    // Makes a strip 32 wide and the full 64 high, so the two images fill one half each and are
    // sampled at their centres, x 16 and 48.
    const auto image = [&](const char* name, float left, const char* sprite, engine::Color color) {
        engine::GameObject& object = scenes.ActiveScene().CreateGameObject(name);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({left, 0});
        rect.SetSizeDelta({32, 64});
        auto& picture = object.AddComponent<engine::Image>();
        picture.SetSprite(engine::Sprite{sprite});
        picture.SetColor(color);
    };
    // The colour is white, so the green read back can come only from the picture.
    image("Icon", 0, "Icons/Green", {1, 1, 1, 1});            // a 4 x 4 green picture in content/assets
    image("Placeholder", 32, "Icons/Missing", {0, 0, 1, 1});  // no picture: the colour alone
    DrawFrame();
    EXPECT_EQ(Pixel(16, 32), (std::array<int, 4>{0, 255, 0, 255}));
    EXPECT_EQ(Pixel(48, 32), (std::array<int, 4>{0, 0, 255, 255}));
    // The content cache is static, so what was loaded from the test's root is dropped before
    // another test runs.
    engine::Content::ClearCache();
}

TEST_F(UiOverlayGlTest, DrawsTextFromTheFontAndCachesItsPicture) {
    ASSERT_TRUE(overlay->Initialize());
    if (!overlay->hasFont()) GTEST_SKIP() << "no font at " << engine::UiOverlay::DefaultFontPath;
    engine::GameObject& label = scenes.ActiveScene().CreateGameObject("Label");
    // Without a RectTransform the text gets the whole 64 x 64 screen, so centring puts the letters
    // in the middle.
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("HH");
    text.SetFontSize(40);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);

    DrawFrame();
    // Any font may be installed, so the test bounds the number of bright pixels, between 50 and
    // 2048 of 4096, and compares no exact picture.
    int lit = 0;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) lit += Pixel(x, y)[0] > 128 ? 1 : 0;
    }
    EXPECT_GT(lit, 50) << "glyphs drawn in white";
    EXPECT_LT(lit, Size * Size / 2) << "glyphs, not a filled block";
    text.SetColor({1, 1, 1, 0.5f});
    DrawFrame();
    // The colour is not part of what a cached string is looked up by; otherwise the
    // half-transparent draw would have added a second entry.
    EXPECT_EQ(overlay->cachedTextCount(), 1u) << "a fade reuses the rendered string";

    // Upright: a T's lit box has its bar along the top row and only the stem along the bottom one.
    text.SetText("T");
    text.SetColor({1, 1, 1, 1});
    DrawFrame();
    // Both start beyond the opposite end, so the first lit pixel replaces them. If nothing is lit,
    // top stays at -1 and bottom at 64, and the ASSERT below stops the test.
    int top = -1, bottom = Size;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            if (Pixel(x, y)[0] > 128) {
                top = std::max(top, y);
                bottom = std::min(bottom, y);
            }
        }
    }
    ASSERT_GT(top, bottom);
    const auto litInRow = [&](int y) {
        int count = 0;
        for (int x = 0; x < Size; ++x) count += Pixel(x, y)[0] > 128 ? 1 : 0;
        return count;
    };
    // Rows count upwards, so top is the bar's row. Drawn upside down, the T would have its narrow
    // stem there and fail.
    EXPECT_GT(litInRow(top), 2 * litInRow(bottom)) << "top row " << top << ", bottom row " << bottom;

    // The old strings' pictures go once they have been unused for a while; the one shown stays.
    for (int frame = 0; frame < 600; ++frame) overlay->Draw(scenes, Size, Size);
    EXPECT_EQ(overlay->cachedTextCount(), 1u);
}

// Sets up its own window and context because it needs an overlay built with another font path. It
// reads no pixels, so it makes no framebuffer.
TEST(UiOverlayFontTest, AMissingFontLeavesTextOutWithOneWarning) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (DISPLAY is not set)";
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window =
        SDL_CreateWindow("font test", 0, 0, Size, Size, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_GLContext context = SDL_GL_CreateContext(window);
    ASSERT_NE(context, nullptr) << SDL_GetError();
    {
        // The inner scope destroys the overlay while the context is still current, before the
        // context and window go.
        engine::Application app;
        engine::SceneManager scenes{app};
        engine::UiOverlay overlay("/nonexistent/NoSuchFont.ttf");
        // Started before Initialize, so the warning is counted whether it comes from there or from
        // a later Draw.
        engine::LogCapture log;
        EXPECT_TRUE(overlay.Initialize()) << "the overlay still draws rectangles";
        scenes.ActiveScene().CreateGameObject("Label").AddComponent<engine::Text>().SetText("hidden");
        overlay.Draw(scenes, Size, Size);
        // The second draw shows that the warning is not repeated with each frame.
        overlay.Draw(scenes, Size, Size);
        EXPECT_FALSE(overlay.hasFont());
        EXPECT_EQ(overlay.cachedTextCount(), 0u);
        EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
        EXPECT_TRUE(log.Contains("NoSuchFont.ttf"));
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

}  // namespace
}  // namespace ui_overlay_gl_test
