// Pictures as the bytes of a PNG file, made without libpng for a build that has none (a web
// page): the same bytes that libpng writes for the same pixels with its default settings, as
// the headless dumps do, so that a picture saved anywhere is the same file.
#pragma once

#include <cstdint>
#include <vector>

#include "core/screen_pixels.h"

namespace console {

// RGB pixels of any size, row by row.
std::vector<std::uint8_t> pngBytesOf(int width, int height, const Rgb* pixels);
// The screen's own pixelWidth x pixelHeight pixels, as --dump-png writes them.
std::vector<std::uint8_t> pngBytesOf(const ScreenPixels& pixels);
// The screen's 4:3 picture (core/picture_scale.h), as F12 and --dump-picture write it.
std::vector<std::uint8_t> picturePngBytesOf(const ScreenPixels& pixels);

}  // namespace console
