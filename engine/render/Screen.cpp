/*
 * Holds the screen size, target frame rate and sleep timeout in process-wide variables, shared by
 * all callers and kept until the next setter call.
 */
#include "engine/render/Screen.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"

namespace engine {
namespace {
int g_width = 1920;
int g_height = 1080;
int g_targetFrameRate = -1;
int g_sleepTimeout = SleepTimeout::SystemSetting;
}  // namespace

int Screen::width() {
    return g_width;
}
int Screen::height() {
    return g_height;
}

void Screen::SetResolution(int width, int height) {
    // Both sides are tested before either is written, so 1280 x 0 throws and leaves the old pair
    // whole.
    if (width < 1 || height < 1) {
        throw ArgumentOutOfRangeException(Format("A screen of {0} x {1} pixels", width, height));
    }
    g_width = width;
    g_height = height;
}

int Screen::targetFrameRate() {
    return g_targetFrameRate;
}
void Screen::SetTargetFrameRate(int framesPerSecond) {
    // 0 and -5 are both stored as -1, while 60 stays 60.
    g_targetFrameRate = framesPerSecond < 1 ? -1 : framesPerSecond;
}

int Screen::sleepTimeout() {
    return g_sleepTimeout;
}
void Screen::SetSleepTimeout(int timeout) {
    g_sleepTimeout = timeout;
}

}  // namespace engine
