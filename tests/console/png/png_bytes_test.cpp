#include "png/png_bytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/screen_pixels.h"
#include "png/png_file.h"
#include "support/files.h"
#include "support/png_picture.h"

namespace console {
namespace {

std::string bytesOf(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Screens that take each filter and both a single IDAT chunk and many.
struct ScreenCase {
    const char* name;
    void (*draw)(Screen&);
};

const ScreenCase screenCases[] = {
    {"blank text screen", [](Screen&) {}},
    {"framed text in colours",
     [](Screen& screen) {
         screen.setForeground(2);
         screen.setBackground(7);
         screen.clear();
         screen.setBorder(4);
         for (int16_t row = 1; row <= 21; ++row) {
             screen.locate(row, 1);
             screen.print(row == 1 || row == 21 ? std::string(80, char(205))
                                                : "\xba TEXT ON ROW " + std::to_string(row));
         }
         screen.setForeground(5);
         screen.locate(23, 4);
         screen.print("SELECT THE TOPIC BY PRESSING THE NUMBER IN FRONT OF YOUR CHOICE");
     }},
    {"lines and points on the graphics screen",
     [](Screen& screen) {
         screen.setGraphicsMode();
         for (int16_t x = 0; x < 640; x += 7) screen.drawLine(x, 0, int16_t(639 - x), 199);
         for (int16_t x = 0; x < 640; ++x) screen.setPixel(x, int16_t((x * x / 37) % 200));
         screen.locate(25, 1);
         screen.print("WHAT IS THE DEGREE OF YOUR POLYNOMIAL ?");
     }},
    {"every character in every colour pair, many chunks",
     [](Screen& screen) {
         for (int16_t row = 1; row <= 25; ++row) {
             screen.locate(row, 1);
             for (int16_t column = 1; column <= 80; ++column) {
                 const int cell = row * 80 + column;
                 screen.setForeground(std::uint8_t(cell % 16));
                 screen.setBackground(std::uint8_t(cell / 16 % 8));
                 screen.print(std::string(1, char(cell * 7 % 256)));
             }
         }
     }},
};

TEST(PngBytesTest, AreTheBytesLibpngWritesForTheSameScreenAndItsPicture) {
    // The screen's own pixels, as --dump-png writes them, and its 4:3 picture, as F12 saves it
    // in the terminal, the window and the page.
    for (const auto& c : screenCases) {
        Screen screen;
        c.draw(screen);
        const auto pixels = std::make_unique<ScreenPixels>();
        renderPixels(screen, *pixels);
        const std::string path = testing_support::tempPath("png_bytes.png");
        ASSERT_TRUE(writePixelsPng(*pixels, path)) << c.name;
        const std::string written = testing_support::readFile(path);
        const std::string made = bytesOf(pngBytesOf(*pixels));
        EXPECT_EQ(made.size(), written.size()) << c.name;
        EXPECT_TRUE(made == written) << c.name;

        ASSERT_TRUE(writePicturePng(*pixels, path)) << c.name;
        const std::string picture = testing_support::readFile(path);
        const std::string madePicture = bytesOf(picturePngBytesOf(*pixels));
        EXPECT_EQ(madePicture.size(), picture.size()) << c.name << ", the picture";
        EXPECT_TRUE(madePicture == picture) << c.name << ", the picture";
        EXPECT_EQ(testing_support::readPng(path).width, 1280) << c.name;
    }
}

TEST(PngBytesTest, SplitsTheCompressedRowsIntoChunksOf8192Bytes) {
    // Every character in every colour pair compresses poorly enough to need several chunks.
    Screen screen;
    screenCases[3].draw(screen);
    const auto pixels = std::make_unique<ScreenPixels>();
    renderPixels(screen, *pixels);
    const std::string png = bytesOf(pngBytesOf(*pixels));
    std::vector<std::uint32_t> idatSizes;
    for (std::size_t at = 8; at + 8 <= png.size();) {
        const auto byte = [&](std::size_t i) { return std::uint32_t(std::uint8_t(png[at + i])); };
        const std::uint32_t size = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        if (png.compare(at + 4, 4, "IDAT") == 0) idatSizes.push_back(size);
        at += 12 + size;
    }
    ASSERT_GE(idatSizes.size(), 3u);
    for (std::size_t i = 0; i + 1 < idatSizes.size(); ++i) EXPECT_EQ(idatSizes[i], 8192u) << i;
    EXPECT_LE(idatSizes.back(), 8192u);
}

}  // namespace
}  // namespace console
