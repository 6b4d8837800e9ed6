#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "screen.h"

namespace console {

struct Rgb {
    std::uint8_t red, green, blue;
};

// The standard 16-colour palette of the text screen.
extern const std::array<Rgb, 16> palette;

using ScreenPixels = std::array<Rgb, std::size_t(pixelWidth) * pixelHeight>;

// The screen exactly as it looks, 640 x 200 pixels, one Rgb per pixel row by row.
ScreenPixels renderPixels(const Screen& screen);

// Writes rendered pixels as a PNG file; false when the file cannot be written.
bool writePixelsPng(const ScreenPixels& pixels, const std::string& path);
// Writes 8-bit RGB rows, three bytes a pixel, of any size as a PNG file.
bool writeRgbPng(int width, int height, const std::vector<std::uint8_t>& rgb, const std::string& path);

// Writes the rendered screen as a PNG file; false when the file cannot be written.
bool writePng(const Screen& screen, const std::string& path);

}  // namespace console
