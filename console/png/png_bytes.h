// The screen as the bytes of a PNG file, made without libpng for a build that has none (a
// web page): the same bytes that libpng writes for the same pixels with its default
// settings, as the headless dump does, so that a picture saved anywhere is the same file.
#pragma once

#include <cstdint>
#include <vector>

#include "core/screen_pixels.h"

namespace console {

std::vector<std::uint8_t> pngBytesOf(const ScreenPixels& pixels);

}  // namespace console
