#pragma once
// Pictures of the drawn frame as PNG files.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::Screenshot {

// Writes `rgba` (width * height pixels of four bytes, rows from the bottom up as OpenGL reads them) as a PNG
// file, top row first. False with `error` set when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string* error);

// The rows of `rgba` in the other order (bottom-up to top-down and back).
std::vector<std::uint8_t> FlipRows(int width, int height, const std::vector<std::uint8_t>& rgba);

// Reads the current GL context's back buffer (the frame drawn and not yet swapped), bottom row first.
std::vector<std::uint8_t> ReadBackBuffer(int width, int height);

}  // namespace engine::Screenshot
