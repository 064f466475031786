// The choice between the window and headless, the PNG writer, and (with a display) the frame loop that
// draws through its drawers into a picture.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/InputManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/window/FrontEnd.h"
#include "engine/window/Screenshot.h"

using namespace engine;

namespace window_test {
namespace {

TEST(FrontEndChoice, AWindowWhenADisplayIsThereUnlessAskedOtherwise) {
    struct Case {
        bool headless;
        bool window;
        bool display;
        std::optional<FrontEndKind> kind;
        const char* error;
    };
    // The kind is empty when the flags cannot be met. HasSubstr with an empty string matches any
    // text, so only the last two rows pin down a message.
    const Case cases[] = {
        {false, false, true, FrontEndKind::Window, ""},
        {false, false, false, FrontEndKind::Headless, ""},
        {true, false, true, FrontEndKind::Headless, ""},
        {true, false, false, FrontEndKind::Headless, ""},
        {false, true, true, FrontEndKind::Window, ""},
        {false, true, false, std::nullopt, "--window needs a display"},
        {true, true, true, std::nullopt, "cannot both be given"},
    };
    for (const auto& c : cases) {
        // Names the row in a failure, as the three flags run together in the order headless,
        // window, display.
        SCOPED_TRACE(testing::Message() << c.headless << c.window << c.display);
        std::string error;
        EXPECT_EQ(ChooseFrontEnd({c.headless, c.window}, c.display, &error), c.kind);
        EXPECT_THAT(error, testing::HasSubstr(c.error));
    }
}

// A fresh folder for the pictures, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hush-window-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so it needs a writable buffer, and the string then
        // holds the real folder name. On failure it returns null, and the throw means no
        // destructor runs for a folder that was never made.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~ScratchFolder() {
        // The overload taking an error code does not throw on a file system error; an exception
        // leaving a destructor would end the test program.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// The size a PNG file says it has (its header), or 0 x 0 when it is no PNG file.
std::pair<int, int> PngSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that could not be opened yields no bytes, so it falls out at the length check below
    // as 0 x 0.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 33 bytes are the 8 of the signature plus the whole IHDR chunk: 4 length, 4 type, 13 data, 4
    // checksum. The length is tested first, so the comparisons here and the reads below stay
    // inside the vector.
    if (bytes.size() < 33 || !std::equal(std::begin(signature), std::end(signature), bytes.begin()) ||
        std::string(bytes.begin() + 12, bytes.begin() + 16) != "IHDR") {
        return {0, 0};
    }
    // PNG stores its numbers with the high byte first: 0, 0, 1, 4 reads as 256 + 4 = 260.
    auto word = [&](std::size_t at) {
        return static_cast<int>(bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3]);
    };
    // The header's data starts at byte 16 with the width, followed by the height.
    return {word(16), word(20)};
}

TEST(Screenshot, WritesAPngOfTheSizeWithOpenGlsRowsTurnedTopDown) {
    ScratchFolder folder;
    const int width = 5;
    const int height = 3;
    // OpenGL's order: the bottom row first. Row r is grey 100 * r.
    std::vector<std::uint8_t> rgba;
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            const auto grey = static_cast<std::uint8_t>(100 * row);
            // Blue holds the column, so a flip that also mirrored or shifted pixels within a row
            // would show. Three rows keep the grey within a byte: 0, 100, 200.
            rgba.insert(rgba.end(), {grey, grey, static_cast<std::uint8_t>(x), 255});
        }
    }
    const auto flipped = Screenshot::FlipRows(width, height, rgba);
    EXPECT_EQ(flipped[0], 200);
    // Offset 2 * 5 * 4 = 40 is the start of the last row, which now holds the old row 0.
    EXPECT_EQ(flipped[static_cast<std::size_t>(2 * width * 4)], 0);
    // Byte 18 is the blue of the fifth pixel in the top row, so it must still be 4.
    EXPECT_EQ(flipped[4 * 4 + 2], 4);
    EXPECT_EQ(Screenshot::FlipRows(width, height, flipped), rgba);

    const auto path = folder.Path() / "shot.png";
    std::string error;
    ASSERT_TRUE(Screenshot::WritePng(path.string(), width, height, rgba, &error)) << error;
    EXPECT_EQ(PngSize(path), std::make_pair(width, height));

    EXPECT_FALSE(
        Screenshot::WritePng((folder.Path() / "no/such/folder.png").string(), width, height, rgba, &error));
    EXPECT_THAT(error, testing::HasSubstr("Cannot write the picture"));
    // 5 * 3 pixels of 4 bytes make 60; one byte short must be refused before the buffer is read as
    // a full picture.
    rgba.pop_back();
    EXPECT_FALSE(Screenshot::WritePng(path.string(), width, height, rgba, &error));
    EXPECT_THAT(error, testing::HasSubstr("needs 60 bytes, not 59"));
}

// Fills the frame with one colour and counts its frames.
class Fill final : public IFrameDrawer {
public:
    // The last argument is what Initialize will answer, so one class plays both an accepted and a
    // refused drawer.
    Fill(float r, float g, float b, bool initializes) : _r(r), _g(g), _b(b), _initializes(initializes) {}
    bool Initialize() override { return _initializes; }
    void Draw(SceneManager&, int width, int height) override;
    int frames = 0;
    int width = 0;
    int height = 0;

private:
    float _r, _g, _b;
    bool _initializes;
};

}  // namespace
}  // namespace window_test

#include <epoxy/gl.h>

// Defined outside the namespace blocks because the OpenGL header is included between them; the
// qualified name still finds the class in the unnamed namespace.
void window_test::Fill::Draw(SceneManager&, int w, int h) {
    ++frames;
    width = w;
    height = h;
    glClearColor(_r, _g, _b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

namespace window_test {
namespace {

TEST(FrontEndWindow, RunsTheFramesThroughItsDrawersAndPicturesTheLastOne) {
    if (!DisplayAvailable()) GTEST_SKIP() << "no display (DISPLAY is unset)";
    Log::SetStandardErrorEnabled(false);
    LogCapture log;
    ScratchFolder folder;
    {
        // The inner scope destroys the front end, then the input, scenes and application, before
        // the shared screen size and log setting are put back below.
        Application app;
        SceneManager scenes(app);
        InputManager input(app);
        FrontEnd frontEnd(app, scenes, input);
        auto green = std::make_shared<Fill>(0.0f, 1.0f, 0.0f, true);
        auto refused = std::make_shared<Fill>(1.0f, 0.0f, 0.0f, false);
        frontEnd.AddDrawer(refused);  // before the window: initialised when it opens
        Window::Settings settings;
        settings.width = 64;
        settings.height = 48;
        settings.hidden = true;
        settings.vsync = false;
        std::string error;
        ASSERT_TRUE(frontEnd.Open(settings, {}, &error)) << error;
        // Added to an open window, so it has to be initialised at this point to take part in the
        // run.
        frontEnd.AddDrawer(green);
        // The refused drawer has been dropped, not merely skipped: only the green one is counted.
        EXPECT_EQ(frontEnd.drawerCount(), 1u);

        EXPECT_EQ(frontEnd.Run(3, true), 3);
        EXPECT_EQ(app.GetClock().frameCount, 3);
        EXPECT_EQ(green->frames, 3);
        EXPECT_EQ(refused->frames, 0);
        EXPECT_EQ(green->width, Screen::width());

        const auto path = folder.Path() / "frame.png";
        ASSERT_TRUE(frontEnd.WriteScreenshot(path.string(), &error)) << error;
        EXPECT_EQ(PngSize(path), std::make_pair(Screen::width(), Screen::height()));
        // The picture is the frame that was drawn for it: still in the back buffer.
        const auto pixels = Screenshot::ReadBackBuffer(Screen::width(), Screen::height());
        // Four bytes a pixel, row by row: at 64 x 48 this is (24 * 64 + 32) * 4 = 6272, the red
        // byte of the centre pixel.
        const auto middle =
            static_cast<std::size_t>((Screen::height() / 2 * Screen::width() + Screen::width() / 2) * 4);
        EXPECT_EQ(pixels[middle + 0], 0);
        EXPECT_EQ(pixels[middle + 1], 255);
        EXPECT_EQ(pixels[middle + 2], 0);

        // While the mouse is a finger, the touch layout's stick shows over the frame.
        frontEnd.bridge()->SetMouseAsTouch(true);
        // Draws a new frame, this time with the controls on top, while pixels keeps the earlier
        // frame for comparison.
        ASSERT_TRUE(frontEnd.WriteScreenshot(path.string(), &error)) << error;
        const auto& layout = frontEnd.bridge()->layout();
        const auto withControls = Screenshot::ReadBackBuffer(Screen::width(), Screen::height());
        // The stick's centre is a fraction of the screen. The row is cut to a whole number before
        // it is multiplied by the width; otherwise a fraction of a row would shift the column. At
        // 64 x 48, a y of 0.25 gives row 12, which starts at pixel 768.
        const auto stick = static_cast<std::size_t>(
            (static_cast<int>(layout.stickCentre.y * static_cast<float>(Screen::height())) * Screen::width() +
             static_cast<int>(layout.stickCentre.x * static_cast<float>(Screen::width()))) *
            4);
        EXPECT_GT(withControls[stick + 0], 100) << "no stick drawn";
        // The same pixel had no red in the plain green frame, so the red found above comes from
        // the stick.
        EXPECT_EQ(pixels[stick + 0], 0);
    }
    // The screen size is shared by the whole test program and the window changed it, so it is set
    // back for the tests that follow.
    Screen::SetResolution(1920, 1080);
    Log::SetStandardErrorEnabled(true);
}

}  // namespace
}  // namespace window_test
