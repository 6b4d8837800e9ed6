#include "core/screen_pixels.h"

#include "core/glyphs.h"

namespace console {

const std::array<Rgb, 16> palette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

const Rgb& paletteColour(std::uint8_t number) { return palette[number & 0x0F]; }

namespace {

std::size_t pixelIndex(int x, int y) { return std::size_t(y) * pixelWidth + std::size_t(x); }

void drawCells(const Screen& screen, ScreenPixels& pixels, const CellRange& cells) {
    for (int16_t row = cells.firstRow; row <= cells.lastRow; ++row) {
        for (int16_t column = cells.firstColumn; column <= cells.lastColumn; ++column) {
            const Cell& cell = screen.cellAt(row, column);
            const Glyph& rows = glyph(cell.code);
            const int left = (column - 1) * cellPixels;
            const int top = (row - 1) * cellPixels;
            for (int y = 0; y < cellPixels; ++y)
                for (int x = 0; x < cellPixels; ++x) {
                    const bool lit = (rows[std::size_t(y)] >> (7 - x)) & 1;
                    pixels[pixelIndex(left + x, top + y)] =
                        paletteColour(lit ? cell.foreground : cell.background);
                }
        }
    }
}

void drawGraphics(const Screen& screen, ScreenPixels& pixels, const PixelRect& area) {
    const Rgb lit = paletteColour(graphicsLitColour);
    const Rgb dark = paletteColour(graphicsDarkColour);
    for (int16_t y = area.top; y < area.bottom; ++y)
        for (int16_t x = area.left; x < area.right; ++x)
            pixels[pixelIndex(x, y)] = screen.pixel(x, y) ? lit : dark;
}

}  // namespace

void renderPixels(const Screen& screen, ScreenPixels& pixels) {
    renderPixels(screen, pixels, ScreenChange::everything());
}

PixelRect renderPixels(const Screen& screen, ScreenPixels& pixels, const ScreenChange& change) {
    if (screen.mode() == ScreenMode::Text) {
        // Whole cells, which is what a text screen changes by.
        const CellRange cells = change.cellsReached();
        if (cells.empty()) return {};
        drawCells(screen, pixels, cells);
        return ScreenChange{cells, {}, false}.pixelsReached();
    }
    const PixelRect area = change.pixelsReached();
    if (!area.empty()) drawGraphics(screen, pixels, area);
    return area;
}

std::uint8_t surroundColourOf(const Screen& screen) {
    return screen.mode() == ScreenMode::Text ? screen.border() : graphicsDarkColour;
}

ScreenPixels renderPixels(const Screen& screen) {
    ScreenPixels pixels;
    renderPixels(screen, pixels);
    return pixels;
}

}  // namespace console
