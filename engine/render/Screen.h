#pragma once
// The size of the screen in pixels, which screen points are measured in: (0, 0) is the bottom-left corner,
// (width, height) the top-right one. Headless there is no screen: the size is a setting (1920 x 1080 until
// a front end or a test sets it). Main thread only.
//
// The screen settings a scene asks for (target frame rate, sleep timeout) are recorded here for a front end
// to honour; headless they change nothing.

namespace engine {

// Values of Screen::sleepTimeout other than a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;     // the screen never dims or sleeps
    static constexpr int SystemSetting = -2;  // the device's own setting (the default)
};

class Screen {
public:
    [[nodiscard]] static int width();
    [[nodiscard]] static int height();
    // Both at least 1, else ArgumentOutOfRangeException.
    static void SetResolution(int width, int height);

    // Frames per second the loop should aim for; -1 (the default, and what any value below 1 is read as)
    // leaves it to the platform.
    [[nodiscard]] static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // Seconds without input before the screen dims, or a SleepTimeout value. Stored as given.
    [[nodiscard]] static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
};

}  // namespace engine
