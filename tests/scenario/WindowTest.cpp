// The windowed front end as a person sees it, run under a display (Xvfb in CI): the demo's script walks up
// to the cellar door, and the screenshots show the door filling the middle of the picture, then, once the
// script has opened it, what lies behind it; on the phone platform the on-screen stick and buttons show.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Run.h"
#include "support/TempFolder.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    [[nodiscard]] bool Empty() const { return rgb.empty(); }
    // The mean colour of the square of `size` pixels around the point (fractions of the picture).
    [[nodiscard]] std::vector<double> Mean(double fx, double fy, int size) const {
        std::vector<double> sum(3, 0);
        int count = 0;
        const int cx = static_cast<int>(fx * width);
        const int cy = static_cast<int>(fy * height);
        for (int y = cy - size / 2; y < cy + size / 2; ++y) {
            for (int x = cx - size / 2; x < cx + size / 2; ++x) {
                if (x < 0 || y < 0 || x >= width || y >= height) continue;
                for (int c = 0; c < 3; ++c) sum[c] += rgb[(static_cast<size_t>(y) * width + x) * 3 + c];
                ++count;
            }
        }
        for (double& v : sum) v /= count > 0 ? count : 1;
        return sum;
    }
    // How many different colours the picture has, in steps of 16 per channel.
    [[nodiscard]] int Colours() const {
        std::vector<bool> seen(4096, false);
        int distinct = 0;
        for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
            const int key = (rgb[i] >> 4) << 8 | (rgb[i + 1] >> 4) << 4 | (rgb[i + 2] >> 4);
            if (!seen[key]) {
                seen[key] = true;
                ++distinct;
            }
        }
        return distinct;
    }
};

Picture Load(const std::filesystem::path& path) {
    Picture picture;
    int channels = 0;
    unsigned char* data = stbi_load(path.string().c_str(), &picture.width, &picture.height, &channels, 3);
    if (!data) return picture;
    picture.rgb.assign(data, data + static_cast<size_t>(picture.width) * picture.height * 3);
    stbi_image_free(data);
    return picture;
}

double Distance(const std::vector<double>& a, const std::vector<double>& b) {
    double d = 0;
    for (int c = 0; c < 3; ++c) d += (a[c] - b[c]) * (a[c] - b[c]);
    return std::sqrt(d);
}

class WindowRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: the windowed run needs one (CI runs Xvfb)";
    }
    // The demo's script played in a window for `frames` frames, its last picture kept.
    Picture Shot(int frames, const std::string& platform = "pc") {
        hush_test::TempDataFolder data;
        const auto file = data.Path() / "shot.png";
        const auto run = hush_test::RunHush({"--data-dir", data.Path().string(), "--window", "--platform",
                                             platform, "--frames", std::to_string(frames), "--script",
                                             "Scripts/Demo", "--screenshot", file.string()});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        Picture picture = Load(file);
        EXPECT_FALSE(picture.Empty()) << "no picture at " << file << "\n" << run.output;
        return picture;
    }
};

// At frame 200 the player stands before the cellar door; at 210 the script opens it, and it has swung by 300
// (the start cutscene holds the player for the first 30 frames).
TEST_F(WindowRun, TheCellarDoorFillsTheMiddleAndOpensOntoWhatIsBehindIt) {
    const Picture before = Shot(200);
    ASSERT_FALSE(before.Empty());
    EXPECT_GT(before.Colours(), 4) << "not a blank picture";
    const auto door = before.Mean(0.5, 0.5, 24);
    // The leaf's material is a warm brown: red above green above blue, and not dark.
    EXPECT_GT(door[0], door[1]);
    EXPECT_GT(door[1], door[2]);
    EXPECT_GT(door[0], 60);

    const Picture after = Shot(300);
    ASSERT_FALSE(after.Empty());
    EXPECT_GT(Distance(after.Mean(0.5, 0.5, 24), door), 30) << "the middle still shows the door";
}

TEST_F(WindowRun, ThePhoneLayoutShowsTheStickAndButtons) {
    const Picture pc = Shot(60, "pc");
    const Picture phone = Shot(60, "mobile");
    ASSERT_FALSE(pc.Empty());
    ASSERT_FALSE(phone.Empty());
    // The HUD's stick sits in the lower left, its crouch button in the lower right; the desktop picture has
    // neither.
    EXPECT_GT(Distance(phone.Mean(0.15, 0.8, 40), pc.Mean(0.15, 0.8, 40)), 20) << "no stick";
    EXPECT_GT(Distance(phone.Mean(0.914, 0.847, 30), pc.Mean(0.914, 0.847, 30)), 20) << "no buttons";
}

}  // namespace
