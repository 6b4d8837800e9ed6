// The one cell of the graphics screen whose pixels the tests of a cell's character light.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/screen.h"

namespace console::cell_pixels {

using Pixel = std::pair<int16_t, int16_t>;

// Cell row 3, column 5 covers x 32..39 and y 16..23.
constexpr int16_t cellRow = 3, cellColumn = 5, cellLeft = 32, cellTop = 16;

// Pixels given from the cell's top left pixel, placed on the screen.
inline std::vector<Pixel> inTheCell(const std::vector<Pixel>& relative) {
    std::vector<Pixel> absolute;
    for (const auto& [x, y] : relative) absolute.push_back({int16_t(cellLeft + x), int16_t(cellTop + y)});
    return absolute;
}

// A graphics screen with those pixels lit and no others.
inline Screen withPixelsLit(const std::vector<Pixel>& pixels) {
    Screen screen;
    screen.setGraphicsMode();
    for (const auto& [x, y] : pixels) screen.setPixel(x, y);
    return screen;
}

}  // namespace console::cell_pixels
