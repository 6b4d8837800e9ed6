// Pictures as PNG files: the screen, rendered pixels, or RGB rows of any size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/screen_pixels.h"

namespace console {

// Each writes a PNG file and returns false when it cannot; then failure, if given, gets the
// reason, as the system or the PNG library tell it.

// Writes rendered pixels as a PNG file.
bool writePixelsPng(const ScreenPixels& pixels, const std::string& path, std::string* failure = nullptr);
// Writes the screen's 4:3 picture (core/picture_scale.h) of rendered pixels as a PNG file.
bool writePicturePng(const ScreenPixels& pixels, const std::string& path, std::string* failure = nullptr);
// Writes 8-bit RGB rows, three bytes a pixel, of any size as a PNG file.
bool writeRgbPng(int width, int height, const std::vector<std::uint8_t>& rgb, const std::string& path,
                 std::string* failure = nullptr);

// Writes the rendered screen as a PNG file.
bool writePng(const Screen& screen, const std::string& path, std::string* failure = nullptr);
// Writes the screen's 4:3 picture as a PNG file.
bool writePicturePng(const Screen& screen, const std::string& path, std::string* failure = nullptr);

}  // namespace console
