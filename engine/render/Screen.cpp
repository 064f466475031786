#include "engine/render/Screen.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"

namespace engine {
namespace {
int g_width = 1920;
int g_height = 1080;
}  // namespace

int Screen::width() {
    return g_width;
}
int Screen::height() {
    return g_height;
}

void Screen::SetResolution(int width, int height) {
    if (width < 1 || height < 1) {
        throw ArgumentOutOfRangeException(Format("A screen of {0} x {1} pixels", width, height));
    }
    g_width = width;
    g_height = height;
}

}  // namespace engine
