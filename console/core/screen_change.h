// What changed on the screen since it was last shown: the cells and the pixels reached, or
// the whole screen. Front ends and wrappers redraw, compare and record only that.
#pragma once

#include <algorithm>
#include <cstdint>

namespace console {

// Rows and columns from 1, both ends included; empty when first is past last.
struct CellRange {
    int16_t firstRow = 1;
    int16_t lastRow = 0;
    int16_t firstColumn = 1;
    int16_t lastColumn = 0;

    bool empty() const { return firstRow > lastRow || firstColumn > lastColumn; }
    bool operator==(const CellRange&) const = default;
};

// Pixels from left to right and top to bottom, the right and bottom ends left out.
struct PixelRect {
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;

    bool empty() const { return left >= right || top >= bottom; }
    int16_t width() const { return int16_t(right - left); }
    int16_t height() const { return int16_t(bottom - top); }
    bool operator==(const PixelRect&) const = default;
};

CellRange joined(const CellRange& a, const CellRange& b);
PixelRect joined(const PixelRect& a, const PixelRect& b);
bool overlaps(const PixelRect& a, const PixelRect& b);

struct ScreenChange {
    CellRange cells;
    PixelRect pixels;
    // A new screen, a mode, a border colour or a scroll: everything is to be drawn again.
    bool whole = false;

    static ScreenChange everything() { return ScreenChange{{}, {}, true}; }
    bool empty() const { return !whole && cells.empty() && pixels.empty(); }
    // Adds what changed later, for one that shows the screen less often than it changes.
    void add(const ScreenChange& later);
    // The cells whose look the change reaches: its cells and those its pixels lie in.
    CellRange cellsReached() const;
    // The pixels whose look the change reaches: its pixels and those of its cells.
    PixelRect pixelsReached() const;
    bool operator==(const ScreenChange&) const = default;
};

}  // namespace console
