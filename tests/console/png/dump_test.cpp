#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/cp437.h"
#include "core/text_dump.h"
#include "png/png_file.h"
#include "support/files.h"
#include "support/png_picture.h"

namespace console {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string blanks(std::size_t count) { return std::string(count, ' '); }

// --- Code page ---

TEST(CodePage, CodesShowAsTheirCharacters) {
    struct Character {
        std::uint8_t code;
        char32_t unicode;
        const char* utf8;
    };
    const std::vector<Character> characters{
        {0, U' ', " "},   {1, U'☺', "☺"},   {2, U'☻', "☻"},   {10, U'◙', "◙"},  {31, U'▼', "▼"},
        {32, U' ', " "},  {65, U'A', "A"},  {126, U'~', "~"}, {127, U'⌂', "⌂"}, {128, U'Ç', "Ç"},
        {205, U'═', "═"}, {224, U'α', "α"}, {236, U'∞', "∞"}, {254, U'■', "■"}, {255, U'\u00A0', "\xC2\xA0"},
    };
    for (const Character& c : characters) {
        EXPECT_EQ(unicodeOf(c.code), c.unicode) << "code " << int(c.code);
        EXPECT_EQ(utf8Of(c.code), c.utf8) << "code " << int(c.code);
    }
}

TEST(CodePage, OnlyCodeZeroSharesACharacter) {
    std::set<char32_t> shown;
    for (int code = 1; code < 256; ++code) shown.insert(unicodeOf(std::uint8_t(code)));
    EXPECT_EQ(shown.size(), 255U);
    EXPECT_EQ(unicodeOf(0), unicodeOf(32));
}

// --- Text dump ---

TEST(TextDump, FreshScreenIsTwentyFiveBlankLines) {
    std::string expected;
    for (int line = 0; line < 25; ++line) expected += blanks(80) + "\n";
    EXPECT_EQ(textDump(Screen{}), expected);
}

TEST(TextDump, EveryCodeShowsAsItsCharacter) {
    Screen screen;
    for (int code = 0; code < 256; ++code) {
        screen.locate(int16_t(1 + code / 16), int16_t(1 + code % 16));
        screen.print(std::string(1, char(code)));
    }
    const std::vector<std::string> rows{
        " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼", "►◄↕‼¶§▬↨↑↓→←∟↔▲▼",  " !\"#$%&'()*+,-./", "0123456789:;<=>?",
        "@ABCDEFGHIJKLMNO", "PQRSTUVWXYZ[\\]^_", "`abcdefghijklmno",  "pqrstuvwxyz{|}~⌂",
        "ÇüéâäàåçêëèïîìÄÅ", "ÉæÆôöòûùÿÖÜ¢£¥₧ƒ",  "áíóúñÑªº¿⌐¬½¼¡«»",  "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐",
        "└┴┬├─┼╞╟╚╔╩╦╠═╬╧", "╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀",  "αßΓπΣσµτΦΘΩδ∞φε∩",  "≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0",
    };
    const std::vector<std::string> lines = linesOf(textDump(screen));
    ASSERT_EQ(lines.size(), 25U);
    for (std::size_t row = 0; row < rows.size(); ++row) EXPECT_EQ(lines[row], rows[row] + blanks(64));
}

TEST(TextDump, BoxAndWrappedTextKeepTheirColumns) {
    Screen screen;
    screen.print("\xC9\xCD\xCD\xBB");  // ╔══╗
    screen.locate(2, 1);
    screen.print("\xBAhi\xBA");
    screen.locate(3, 1);
    screen.print("\xC8\xCD\xCD\xBC");
    screen.locate(4, 78);
    screen.print("wrapped");
    const std::vector<std::string> lines = linesOf(textDump(screen));
    ASSERT_EQ(lines.size(), 25U);
    EXPECT_EQ(lines[0], "╔══╗" + blanks(76));
    EXPECT_EQ(lines[1], "║hi║" + blanks(76));
    EXPECT_EQ(lines[2], "╚══╝" + blanks(76));
    EXPECT_EQ(lines[3], blanks(77) + "wra");
    EXPECT_EQ(lines[4], "pped" + blanks(76));
    EXPECT_EQ(lines[5], blanks(80));
}

TEST(TextDump, GraphicsScreenShowsPrintedCharactersOnly) {
    Screen screen;
    screen.print("gone");
    screen.setGraphicsMode();
    screen.drawLine(0, 0, 639, 199);
    screen.locate(3, 5);
    screen.print("Hi\xDB");
    const std::vector<std::string> lines = linesOf(textDump(screen));
    ASSERT_EQ(lines.size(), 25U);
    for (std::size_t row = 0; row < lines.size(); ++row)
        EXPECT_EQ(lines[row], row == 2 ? blanks(4) + "Hi█" + blanks(73) : blanks(80)) << "row " << row + 1;
}

// --- Rendered pixels ---

Rgb pixelAt(const ScreenPixels& pixels, int x, int y) {
    return pixels[std::size_t(y) * pixelWidth + std::size_t(x)];
}

std::string hexOf(const Rgb& rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", rgb.red, rgb.green, rgb.blue);
    return text;
}

TEST(RenderPixels, CellsShowForegroundOnBackground) {
    Screen screen;
    screen.setForeground(4);
    screen.print("\xDB");  // █ at row 1, column 1
    screen.setForeground(14);
    screen.setBackground(1);
    screen.locate(2, 3);
    screen.print("\xDC");  // ▄
    const auto pixels = std::make_unique<ScreenPixels>(renderPixels(screen));
    EXPECT_EQ(hexOf(pixelAt(*pixels, 0, 0)), "#AA0000");
    EXPECT_EQ(hexOf(pixelAt(*pixels, 7, 7)), "#AA0000");
    EXPECT_EQ(hexOf(pixelAt(*pixels, 8, 0)), "#000000") << "blank cell beside it";
    EXPECT_EQ(hexOf(pixelAt(*pixels, 16, 8)), "#0000AA") << "top half of ▄";
    EXPECT_EQ(hexOf(pixelAt(*pixels, 23, 11)), "#0000AA");
    EXPECT_EQ(hexOf(pixelAt(*pixels, 16, 12)), "#FFFF55") << "bottom half of ▄";
    EXPECT_EQ(hexOf(pixelAt(*pixels, 23, 15)), "#FFFF55");
}

TEST(RenderPixels, SixteenColours) {
    const std::vector<std::string> colours{
        "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
        "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF",
    };
    Screen screen;
    for (int colour = 0; colour < 16; ++colour) {
        screen.setBackground(std::uint8_t(colour));
        screen.locate(10, int16_t(colour + 1));
        screen.print(" ");
        screen.setForeground(std::uint8_t(colour));
        screen.locate(11, int16_t(colour + 1));
        screen.print("\xDB");
    }
    const auto pixels = std::make_unique<ScreenPixels>(renderPixels(screen));
    for (int colour = 0; colour < 16; ++colour) {
        EXPECT_EQ(hexOf(pixelAt(*pixels, colour * 8 + 3, 9 * 8 + 3)), colours[std::size_t(colour)]) << colour;
        EXPECT_EQ(hexOf(pixelAt(*pixels, colour * 8 + 3, 10 * 8 + 3)), colours[std::size_t(colour)])
            << colour;
    }
}

TEST(RenderPixels, GlyphLandsInItsCell) {
    // The half blocks are lit by their shape alone: ▌ in the left four columns of its cell,
    // ▀ in the top four rows, so they show where a glyph's rows and bits land.
    Screen screen;
    screen.setForeground(15);
    screen.setBackground(1);
    screen.locate(5, 10);
    screen.print("\xDD\xDF");
    const auto pixels = std::make_unique<ScreenPixels>(renderPixels(screen));
    // Row 5 is pixel rows 32 to 39; column 10 is pixel columns 72 to 79, column 11 80 to 87.
    for (int y = 32; y < 40; ++y)
        for (int x = 72; x < 88; ++x) {
            const bool lit = x < 80 ? x < 76 : y < 36;
            EXPECT_EQ(hexOf(pixelAt(*pixels, x, y)), lit ? "#FFFFFF" : "#0000AA") << x << "," << y;
        }
    for (const auto& [x, y] : {std::pair{71, 32}, std::pair{88, 32}, std::pair{72, 31}, std::pair{72, 40}})
        EXPECT_EQ(hexOf(pixelAt(*pixels, x, y)), "#000000") << "the cells around, at " << x << "," << y;
}

TEST(RenderPixels, GraphicsScreenIsWhiteOnBlackWhateverTheColours) {
    Screen screen;
    screen.setGraphicsMode();
    screen.setForeground(4);
    screen.setBackground(1);
    screen.setPixel(3, 4);
    screen.locate(2, 2);
    screen.print("\xDB");
    const auto pixels = std::make_unique<ScreenPixels>(renderPixels(screen));
    EXPECT_EQ(hexOf(pixelAt(*pixels, 3, 4)), "#FFFFFF");
    EXPECT_EQ(hexOf(pixelAt(*pixels, 4, 4)), "#000000");
    EXPECT_EQ(hexOf(pixelAt(*pixels, 639, 199)), "#000000");
    EXPECT_EQ(hexOf(pixelAt(*pixels, 8, 8)), "#FFFFFF");
    EXPECT_EQ(hexOf(pixelAt(*pixels, 15, 15)), "#FFFFFF");
    EXPECT_EQ(hexOf(pixelAt(*pixels, 16, 8)), "#000000");
}

// --- PNG file ---

using testing_support::tempPath;

std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::uint32_t bigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 |
           std::uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
}

TEST(WritePng, FileReadsBackAsTheRenderedScreen) {
    Screen screen;
    screen.setForeground(14);
    screen.setBackground(1);
    screen.print("Hello \xC9\xCD\xBB");
    screen.setForeground(6);
    screen.locate(25, 80);
    screen.print("\xDB");
    const std::string path = tempPath("round_trip.png");
    ASSERT_TRUE(writePng(screen, path));

    // The header, read by hand: 640 x 200, 8 bits per sample, colour type 2 (RGB).
    const std::vector<std::uint8_t> bytes = fileBytes(path);
    ASSERT_GT(bytes.size(), 33U);
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    EXPECT_EQ(bigEndian(bytes, 16), 640U);
    EXPECT_EQ(bigEndian(bytes, 20), 200U);
    EXPECT_EQ(bytes[24], 8);
    EXPECT_EQ(bytes[25], 2);

    const testing_support::PngPicture picture = testing_support::readPng(path);
    std::remove(path.c_str());
    ASSERT_EQ(picture.width, 640);
    ASSERT_EQ(picture.height, 200);
    const std::vector<std::uint8_t>& decoded = picture.bytes;

    const auto pixels = std::make_unique<ScreenPixels>(renderPixels(screen));
    ASSERT_EQ(decoded.size(), pixels->size() * 3);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < pixels->size(); ++i) {
        const Rgb& p = (*pixels)[i];
        if (decoded[3 * i] != p.red || decoded[3 * i + 1] != p.green || decoded[3 * i + 2] != p.blue)
            ++differing;
    }
    EXPECT_EQ(differing, 0U);
    EXPECT_EQ(decoded[(199 * 640 + 639) * 3], 0xAA) << "brown in the last cell";
    EXPECT_EQ(decoded[(199 * 640 + 639) * 3 + 1], 0x55);
}

TEST(WritePng, UnwritablePathsFail) {
    const Screen screen;
    EXPECT_FALSE(writePng(screen, tempPath("no_such_folder/screen.png")));
    EXPECT_FALSE(writePng(screen, ::testing::TempDir()));
}

}  // namespace
}  // namespace console
