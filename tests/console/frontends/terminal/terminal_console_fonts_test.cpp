// The Linux console shows only what its font has, and any other character as the font's
// stand-in: every character it is sent must be in Debian's console fonts for UTF-8.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cell_pixels.h"
#include "frontends/terminal/terminal_braille.h"
#include "frontends/terminal/terminal_characters.h"

namespace console {
namespace {

// The characters of a PSF 1 font's Unicode table: for each glyph, 16-bit code points up to
// 0xFFFF, a sequence of several after 0xFFFE.
std::set<char32_t> charactersOfFont(const std::string& name) {
    const std::string path = "/usr/share/consolefonts/" + name + ".psf.gz";
    std::string bytes;
    if (std::FILE* pipe = popen(("gzip -dc '" + path + "' 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) bytes.append(buffer, n);
        pclose(pipe);
    }
    std::set<char32_t> characters;
    if (bytes.size() < 4 || bytes[0] != 0x36 || bytes[1] != 0x04 || (bytes[2] & 0x02) == 0) return characters;
    const std::size_t glyphs = (bytes[2] & 0x01) != 0 ? 512 : 256;
    std::size_t at = 4 + glyphs * std::size_t(static_cast<unsigned char>(bytes[3]));
    bool inSequence = false;
    for (; at + 1 < bytes.size(); at += 2) {
        const char32_t value = char32_t(static_cast<unsigned char>(bytes[at])) |
                               char32_t(static_cast<unsigned char>(bytes[at + 1])) << 8;
        if (value == 0xFFFF) inSequence = false;
        if (value == 0xFFFE) inSequence = true;
        if (value < 0xFFFE && !inSequence) characters.insert(value);
    }
    return characters;
}

TEST(TerminalConsoleFonts, EveryCharacterSentToTheLinuxConsoleIsInItsFonts) {
    for (const char* font : {"Lat15-Fixed16", "Uni2-Fixed16"}) {
        const std::set<char32_t> characters = charactersOfFont(font);
        if (characters.empty()) GTEST_SKIP() << "needs the Debian package console-setup-linux";
        for (int code = 1; code < 256; ++code) {
            const TerminalGlyph glyph = glyphOfCode(std::uint8_t(code), TerminalCharacterSet::LinuxConsole);
            EXPECT_TRUE(characters.count(glyph.character) == 1) << font << ": code " << code;
            EXPECT_EQ(glyph.line, LinePiece::None) << code;
        }
        // The graph, every pattern of lit quarters.
        for (int lit = 0; lit < 16; ++lit) {
            std::vector<cell_pixels::Pixel> pixels;
            for (int quarter = 0; quarter < 4; ++quarter)
                if ((lit >> quarter & 1) != 0)
                    pixels.push_back({int16_t(quarter % 2 * 4), int16_t(quarter / 2 * 4)});
            const Screen screen = cell_pixels::withPixelsLit(cell_pixels::inTheCell(pixels));
            const char32_t character =
                graphicsCellGlyph(screen, cell_pixels::cellRow, cell_pixels::cellColumn,
                                  TerminalCharacterSet::LinuxConsole)
                    .character;
            EXPECT_TRUE(characters.count(character) == 1) << font << ": quarters " << lit;
        }
    }
}

TEST(TerminalConsoleFonts, TheLinuxConsoleKeepsTheCodePageWhereItsFontsHaveIt) {
    const std::pair<std::uint8_t, char32_t> cases[] = {
        {201, U'╔'}, {205, U'═'}, {179, U'│'}, {219, U'█'},
        {243, U'≤'}, {130, U'é'}, {2, U'_'},  // the field cursor, ☻ elsewhere
        {1, U'o'},   {220, U'#'}, {224, U'a'},
    };
    for (const auto& [code, character] : cases)
        EXPECT_EQ(glyphOfCode(code, TerminalCharacterSet::LinuxConsole).character, character) << int(code);
}

}  // namespace
}  // namespace console
