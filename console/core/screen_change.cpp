#include "core/screen_change.h"

#include "core/screen.h"

namespace console {

CellRange joined(const CellRange& a, const CellRange& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.firstRow, b.firstRow), std::max(a.lastRow, b.lastRow),
            std::min(a.firstColumn, b.firstColumn), std::max(a.lastColumn, b.lastColumn)};
}

PixelRect joined(const PixelRect& a, const PixelRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

bool overlaps(const PixelRect& a, const PixelRect& b) {
    return !a.empty() && !b.empty() && a.left < b.right && b.left < a.right && a.top < b.bottom &&
           b.top < a.bottom;
}

void ScreenChange::add(const ScreenChange& later) {
    whole = whole || later.whole;
    cells = joined(cells, later.cells);
    pixels = joined(pixels, later.pixels);
}

CellRange ScreenChange::cellsReached() const {
    if (whole) return {1, textRows, 1, textColumns};
    if (pixels.empty()) return cells;
    const CellRange ofPixels{
        int16_t(pixels.top / cellPixels + 1), int16_t((pixels.bottom - 1) / cellPixels + 1),
        int16_t(pixels.left / cellPixels + 1), int16_t((pixels.right - 1) / cellPixels + 1)};
    return joined(cells, ofPixels);
}

PixelRect ScreenChange::pixelsReached() const {
    if (whole) return {0, 0, pixelWidth, pixelHeight};
    if (cells.empty()) return pixels;
    const PixelRect ofCells{int16_t((cells.firstColumn - 1) * cellPixels),
                            int16_t((cells.firstRow - 1) * cellPixels),
                            int16_t(cells.lastColumn * cellPixels), int16_t(cells.lastRow * cellPixels)};
    return joined(pixels, ofCells);
}

}  // namespace console
