/*
 * Saves the frame held by the GL context as a PNG. ReadBackBuffer copies the pixels out, then
 * WritePng checks their size, flips them and hands them to stb_image_write. OpenGL delivers the
 * bottom row first and PNG stores the top row first, so callers pass the rows as read and the flip
 * happens inside WritePng.
 */
#include "engine/window/Screenshot.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/core/Format.h"

namespace engine::Screenshot {

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string* error) {
    const auto expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // A negative size wraps to a huge number in `expected`, so the range checks settle that case
    // first. A picture of 2 x 2 pixels needs 16 bytes.
    if (width < 1 || height < 1 || rgba.size() != expected) {
        *error = Format("A picture of {0} x {1} pixels needs {2} bytes, not {3}", width, height, expected,
                        rgba.size());
        return false;
    }
    // Cleared so that a nonzero value after a failed write is not left over from earlier work.
    errno = 0;
    const std::vector<std::uint8_t> topDown = FlipRows(width, height, rgba);
    const int written = stbi_write_png(path.c_str(), width, height, 4, topDown.data(), width * 4);
    if (written == 0) {
        *error = Format("Cannot write the picture {0}: {1}", path,
                        errno ? std::strerror(errno) : "the PNG writer failed");
        return false;
    }
    return true;
}

std::vector<std::uint8_t> FlipRows(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> flipped(rgba.size());
    const auto stride = static_cast<std::size_t>(width) * 4;
    for (int row = 0; row < height; ++row) {
        // With a height of 3, row 0 lands in row 2 and row 1 stays in place. `rgba` must hold
        // height * stride bytes, which WritePng checks before it calls.
        const auto from = rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * stride);
        std::copy(from, from + static_cast<std::ptrdiff_t>(stride),
                  flipped.begin() +
                      static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - row) * stride));
    }
    return flipped;
}

std::vector<std::uint8_t> ReadBackBuffer(int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace engine::Screenshot
