#pragma once
// The size of the screen in pixels, which screen points are measured in: (0, 0) is the bottom-left corner,
// (width, height) the top-right one. Headless there is no screen: the size is a setting (1920 x 1080 until
// a front end or a test sets it). Main thread only.

namespace engine {

class Screen {
public:
    [[nodiscard]] static int width();
    [[nodiscard]] static int height();
    // Both at least 1, else ArgumentOutOfRangeException.
    static void SetResolution(int width, int height);
};

}  // namespace engine
