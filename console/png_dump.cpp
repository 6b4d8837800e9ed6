#include "png_dump.h"

#ifdef WITH_PNG
#include <png.h>
#endif

#include <memory>
#include <vector>

#include "glyphs.h"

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

namespace {

using Pixels = ScreenPixels;

std::size_t pixelIndex(int x, int y) { return std::size_t(y) * pixelWidth + std::size_t(x); }

// Only the low four bits choose a colour, as on the real adapter.
const Rgb& colour(std::uint8_t number) { return palette[number & 0x0F]; }

void drawCells(const Screen& screen, Pixels& pixels) {
    for (int16_t row = 1; row <= textRows; ++row) {
        for (int16_t column = 1; column <= textColumns; ++column) {
            const Cell& cell = screen.cellAt(row, column);
            const Glyph& rows = glyph(cell.code);
            const int left = (column - 1) * cellPixels;
            const int top = (row - 1) * cellPixels;
            for (int y = 0; y < cellPixels; ++y)
                for (int x = 0; x < cellPixels; ++x) {
                    const bool lit = (rows[std::size_t(y)] >> (7 - x)) & 1;
                    pixels[pixelIndex(left + x, top + y)] = colour(lit ? cell.foreground : cell.background);
                }
        }
    }
}

void drawGraphics(const Screen& screen, Pixels& pixels) {
    const Rgb lit = colour(15);
    const Rgb dark = colour(0);
    for (int16_t y = 0; y < pixelHeight; ++y)
        for (int16_t x = 0; x < pixelWidth; ++x) pixels[pixelIndex(x, y)] = screen.pixel(x, y) ? lit : dark;
}

void render(const Screen& screen, Pixels& pixels) {
    if (screen.mode() == ScreenMode::Text) {
        drawCells(screen, pixels);
    } else {
        drawGraphics(screen, pixels);
    }
}

}  // namespace

Pixels renderPixels(const Screen& screen) {
    Pixels pixels;
    render(screen, pixels);
    return pixels;
}

bool writePng(const Screen& screen, const std::string& path) {
    // On the heap: the picture is too big for a small stack such as the browser's.
    const auto pixels = std::make_unique<Pixels>();
    render(screen, *pixels);
    return writePixelsPng(*pixels, path);
}

#ifndef WITH_PNG
// Built without libpng, as for a web page: there is no picture file to write.
bool writeRgbPng(int, int, const std::vector<std::uint8_t>&, const std::string&) { return false; }
#else
bool writeRgbPng(int width, int height, const std::vector<std::uint8_t>& rgb, const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGB;
    // The simplified interface keeps libpng's long jumps on errors inside the library.
    const int written = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr);
    png_image_free(&image);
    return written != 0;
}
#endif

bool writePixelsPng(const ScreenPixels& pixels, const std::string& path) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels.size() * 3);
    for (const Rgb& pixel : pixels) {
        bytes.push_back(pixel.red);
        bytes.push_back(pixel.green);
        bytes.push_back(pixel.blue);
    }
    return writeRgbPng(pixelWidth, pixelHeight, bytes, path);
}

}  // namespace console
