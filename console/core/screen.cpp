#include "core/screen.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "core/cp437.h"
#include "core/glyphs.h"

namespace console {

namespace {
bool insideScreen(int x, int y) { return x >= 0 && x < pixelWidth && y >= 0 && y < pixelHeight; }

int16_t cellOfPixel(int pixel) { return int16_t(pixel / cellPixels + 1); }

bool sameImage(const Image& a, const Image& b) {
    return a.width == b.width && a.height == b.height && a.character == b.character && a.pixels == b.pixels;
}
}  // namespace

Screen::Screen() : pixels_(pixelCount, 0) { clear(); }

std::size_t Screen::cellIndex(int16_t row, int16_t column) {
    assert(row >= 1 && row <= textRows && column >= 1 && column <= textColumns);
    return std::size_t(row - 1) * textColumns + std::size_t(column - 1);
}

void Screen::setTextMode() {
    if (mode_ == ScreenMode::Text) return;
    mode_ = ScreenMode::Text;
    clear();
}

void Screen::setGraphicsMode() {
    mode_ = ScreenMode::Graphics;
    clear();
}

void Screen::clear() {
    changedWhole();
    cells_.fill(Cell{' ', foreground_, background_});
    graphicsCodes_.fill(0);
    std::fill(pixels_.begin(), pixels_.end(), 0);
    placedCharacters_.clear();
    row_ = 1;
    column_ = 1;
}

void Screen::locate(int16_t row, int16_t column) {
    assert(row >= 1 && row <= textRows && column >= 1 && column <= textColumns);
    row_ = row;
    column_ = column;
}

int16_t Screen::cursorColumn() const { return column_ > textColumns ? 1 : column_; }

void Screen::print(std::string_view text) {
    for (char c : text) putCharacter(static_cast<std::uint8_t>(c));
}

void Screen::putCharacter(std::uint8_t code) {
    // The bottom row has no next row: what runs past its end is cut off, so that a long
    // question there never moves the rest of the screen.
    if (column_ > textColumns) return;
    changedCells(row_, row_, column_, column_);
    if (mode_ == ScreenMode::Text) {
        cells_[cellIndex(row_, column_)] = Cell{code, foreground_, background_};
    } else {
        drawGlyph(row_, column_, code);
    }
    ++column_;
    if (column_ > textColumns && row_ < textRows) {
        ++row_;
        column_ = 1;
    }
}

void Screen::blankRows(int16_t first, int16_t last) {
    assert(first >= 1 && first <= last && last <= textRows);
    const auto begin = long(cellIndex(first, 1));
    const auto end = long(cellIndex(last, textColumns)) + 1;
    changedCells(first, last, 1, textColumns);
    if (mode_ == ScreenMode::Text) {
        std::fill(cells_.begin() + begin, cells_.begin() + end, Cell{' ', foreground_, background_});
    } else {
        std::fill(graphicsCodes_.begin() + begin, graphicsCodes_.begin() + end, std::uint8_t(' '));
        // Each pixel row of the blank's glyph, the same in every cell of the row.
        const auto& rows = glyph(' ');
        for (int y = 0; y < cellPixels; ++y) {
            std::array<std::uint8_t, cellPixels> cellLine{};
            for (int x = 0; x < cellPixels; ++x)
                cellLine[std::size_t(x)] = (rows[std::size_t(y)] >> (7 - x)) & 1;
            for (int row = first; row <= last; ++row) {
                auto line = pixels_.begin() + long((row - 1) * cellPixels + y) * pixelWidth;
                for (int column = 0; column < textColumns; ++column)
                    std::copy(cellLine.begin(), cellLine.end(), line + long(column) * cellPixels);
            }
        }
    }
    // Where the last blank leaves the cursor: the start of the next row, or past the end
    // of the bottom row.
    if (last < textRows) {
        row_ = int16_t(last + 1);
        column_ = 1;
    } else {
        row_ = textRows;
        column_ = textColumns + 1;
    }
}

void Screen::endLine() {
    if (row_ < textRows) {
        ++row_;
    } else {
        scrollUp();
    }
    column_ = 1;
}

void Screen::scrollUp() {
    changedWhole();
    std::copy(cells_.begin() + textColumns, cells_.end(), cells_.begin());
    std::fill(cells_.end() - textColumns, cells_.end(), Cell{' ', foreground_, background_});
    std::copy(graphicsCodes_.begin() + textColumns, graphicsCodes_.end(), graphicsCodes_.begin());
    std::fill(graphicsCodes_.end() - textColumns, graphicsCodes_.end(), 0);
    const std::size_t rowPixels = std::size_t(pixelWidth) * cellPixels;
    std::copy(pixels_.begin() + long(rowPixels), pixels_.end(), pixels_.begin());
    std::fill(pixels_.end() - long(rowPixels), pixels_.end(), 0);
    for (PlacedCharacter& placed : placedCharacters_) placed.y = int16_t(placed.y - cellPixels);
    std::erase_if(placedCharacters_, [](const PlacedCharacter& placed) { return placed.y < 0; });
}

void Screen::drawGlyph(int16_t row, int16_t column, std::uint8_t code) {
    graphicsCodes_[cellIndex(row, column)] = code;
    const auto& rows = glyph(code);
    const int left = (column - 1) * cellPixels;
    const int top = (row - 1) * cellPixels;
    changedPixels(
        PixelRect{int16_t(left), int16_t(top), int16_t(left + cellPixels), int16_t(top + cellPixels)});
    for (int y = 0; y < cellPixels; ++y) {
        for (int x = 0; x < cellPixels; ++x) {
            const bool lit = (rows[std::size_t(y)] >> (7 - x)) & 1;
            pixels_[std::size_t(top + y) * pixelWidth + std::size_t(left + x)] = lit ? 1 : 0;
        }
    }
}

void Screen::setForeground(std::uint8_t colour) {
    assert(colour < 16);
    foreground_ = colour;
}

void Screen::setBackground(std::uint8_t colour) {
    assert(colour < 16);
    background_ = colour;
}

void Screen::setBorder(std::uint8_t colour) {
    assert(colour < 16);
    // The border is all around the screen, which front ends draw as one.
    if (colour != border_) changedWhole();
    border_ = colour;
}

std::uint8_t Screen::codeAt(int16_t row, int16_t column) const {
    if (mode_ == ScreenMode::Graphics) return graphicsCodes_[cellIndex(row, column)];
    return cells_[cellIndex(row, column)].code;
}

const Cell& Screen::cellAt(int16_t row, int16_t column) const { return cells_[cellIndex(row, column)]; }

void Screen::setPixel(int16_t x, int16_t y) {
    if (mode_ != ScreenMode::Graphics || !insideScreen(x, y)) return;
    std::uint8_t& at = pixels_[std::size_t(y) * pixelWidth + std::size_t(x)];
    if (at != 0) return;
    at = 1;
    changedPixels(PixelRect{x, y, int16_t(x + 1), int16_t(y + 1)});
}

std::uint8_t Screen::readableCodeAt(int16_t row, int16_t column) const {
    const std::uint8_t code = codeAt(row, column);
    if (mode_ != ScreenMode::Graphics || placedCharacters_.empty() || !blankCode(code)) return code;
    for (const PlacedCharacter& placed : placedCharacters_) {
        if (cellOfPixel(placed.x + placed.image.width / 2) != column ||
            cellOfPixel(placed.y + placed.image.height / 2) != row)
            continue;
        if (readAsCharacter(placed)) return placed.image.character;
    }
    return code;
}

bool Screen::pixelReadAsCharacter(int16_t x, int16_t y) const {
    if (mode_ != ScreenMode::Graphics || placedCharacters_.empty() || !pixel(x, y)) return false;
    for (const PlacedCharacter& placed : placedCharacters_) {
        const int column = x - placed.x;
        const int row = y - placed.y;
        if (column < 0 || column >= placed.image.width || row < 0 || row >= placed.image.height) continue;
        if (placed.image.pixels[std::size_t(row) * std::size_t(placed.image.width) + std::size_t(column)] !=
                0 &&
            readAsCharacter(placed))
            return true;
    }
    return false;
}

// Every pixel of the image on the screen and lit: nothing has cut it off, erased it or
// darkened part of it by exclusive-or since it was placed.
bool Screen::imageWhole(const PlacedCharacter& placed) const {
    const Image& image = placed.image;
    if (!insideScreen(placed.x, placed.y) ||
        !insideScreen(placed.x + image.width - 1, placed.y + image.height - 1))
        return false;
    for (int row = 0; row < image.height; ++row)
        for (int column = 0; column < image.width; ++column)
            if (image.pixels[std::size_t(row) * std::size_t(image.width) + std::size_t(column)] != 0 &&
                !pixel(int16_t(placed.x + column), int16_t(placed.y + row)))
                return false;
    return true;
}

// Over printed text an image only decorates it: the text is what is read.
bool Screen::readAsCharacter(const PlacedCharacter& placed) const {
    if (!imageWhole(placed)) return false;
    const int16_t lastRow = cellOfPixel(placed.y + placed.image.height - 1);
    const int16_t lastColumn = cellOfPixel(placed.x + placed.image.width - 1);
    for (int16_t row = cellOfPixel(placed.y); row <= lastRow; ++row)
        for (int16_t column = cellOfPixel(placed.x); column <= lastColumn; ++column)
            if (!blankCode(graphicsCodes_[cellIndex(row, column)])) return false;
    return true;
}

bool Screen::pixel(int16_t x, int16_t y) const {
    if (!insideScreen(x, y)) return false;
    return pixels_[std::size_t(y) * pixelWidth + std::size_t(x)] != 0;
}

void Screen::drawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    // Always walk from the same end, so a line is the same pixels whichever end is given first.
    if (x2 < x1 || (x2 == x1 && y2 < y1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int x = x1;
    int y = y1;
    for (;;) {
        if (insideScreen(x, y)) setPixel(int16_t(x), int16_t(y));
        if (x == x2 && y == y2) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += 1;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

Image Screen::capture(int16_t x1, int16_t y1, int16_t x2, int16_t y2) const {
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    Image image;
    image.width = int16_t(std::abs(x2 - x1) + 1);
    image.height = int16_t(std::abs(y2 - y1) + 1);
    image.pixels.resize(std::size_t(image.width) * std::size_t(image.height));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.pixels[std::size_t(y) * std::size_t(image.width) + std::size_t(x)] =
                pixel(int16_t(left + x), int16_t(top + y)) ? 1 : 0;
    return image;
}

void Screen::putXor(int16_t x, int16_t y, const Image& image) {
    if (mode_ != ScreenMode::Graphics) return;
    // The same image put back at the same place takes itself away, or is there again after
    // being erased: one note of it is enough.
    if (image.character != 0)
        std::erase_if(placedCharacters_, [&](const PlacedCharacter& placed) {
            return placed.x == x && placed.y == y && sameImage(placed.image, image);
        });
    // Clipped to the screen, as the drawing is.
    changedPixels(PixelRect{std::max<int16_t>(x, 0), std::max<int16_t>(y, 0),
                            std::min<int16_t>(int16_t(x + image.width), pixelWidth),
                            std::min<int16_t>(int16_t(y + image.height), pixelHeight)});
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            const int px = x + column;
            const int py = y + row;
            if (!insideScreen(px, py)) continue;
            pixels_[std::size_t(py) * pixelWidth + std::size_t(px)] ^=
                image.pixels[std::size_t(row) * std::size_t(image.width) + std::size_t(column)];
        }
    }
    if (image.character != 0) {
        PlacedCharacter placed{x, y, image};
        if (imageWhole(placed)) placedCharacters_.push_back(std::move(placed));
    }
}

void Screen::changedCells(int16_t firstRow, int16_t lastRow, int16_t firstColumn, int16_t lastColumn) {
    change_.cells = joined(change_.cells, CellRange{firstRow, lastRow, firstColumn, lastColumn});
}

void Screen::changedPixels(const PixelRect& rect) { change_.pixels = joined(change_.pixels, rect); }

ScreenChange Screen::changeAsRead() const {
    ScreenChange change = change_;
    if (change.whole || placedCharacters_.empty()) return change;
    const PixelRect reached = change.pixelsReached();
    for (const PlacedCharacter& placed : placedCharacters_) {
        const PixelRect area{placed.x, placed.y, int16_t(placed.x + placed.image.width),
                             int16_t(placed.y + placed.image.height)};
        if (overlaps(area, reached)) change.pixels = joined(change.pixels, area);
    }
    return change;
}

Screen::State Screen::state() const {
    return State{mode_,       cells_,      graphicsCodes_, pixels_, row_, column_, cursorVisibility_,
                 foreground_, background_, border_};
}

void Screen::restore(const State& state) {
    assert(state.pixels.size() == pixels_.size());
    changedWhole();
    mode_ = state.mode;
    cells_ = state.cells;
    graphicsCodes_ = state.graphicsCodes;
    pixels_ = state.pixels;
    row_ = state.row;
    column_ = state.column;
    cursorVisibility_ = state.cursorVisibility;
    foreground_ = state.foreground;
    background_ = state.background;
    border_ = state.border;
    placedCharacters_.clear();
}

}  // namespace console
