// What the terminal is sent for the cells of both screens in a UTF-8 and in any other locale.
#include "frontends/terminal/terminal_characters.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cell_pixels.h"
#include "frontends/terminal/terminal_braille.h"
#include "support/less_or_equal_sign.h"

namespace console {
namespace {

using namespace cell_pixels;
using testing_support::lessOrEqualSign;

// The codeset name counts as a whole, with letter case, hyphen and underscore making no
// difference: "utf_8" and "Utf8" are taken like "UTF-8", while "UTF-8X" is refused although it
// begins with the right name. Another Unicode encoding such as "UTF-16", or an empty name, falls
// back to ASCII.
TEST(TerminalCharacters, OnlyAUtf8CodesetGetsUtf8) {
    const std::pair<const char*, TerminalCharacterSet> cases[] = {
        {"UTF-8", TerminalCharacterSet::Utf8},           {"utf8", TerminalCharacterSet::Utf8},
        {"utf_8", TerminalCharacterSet::Utf8},           {"Utf8", TerminalCharacterSet::Utf8},
        {"UTF-7", TerminalCharacterSet::Ascii},          {"UTF-8X", TerminalCharacterSet::Ascii},
        {"ANSI_X3.4-1968", TerminalCharacterSet::Ascii}, {"ISO-8859-1", TerminalCharacterSet::Ascii},
        {"ISO-8859-15", TerminalCharacterSet::Ascii},    {"KOI8-R", TerminalCharacterSet::Ascii},
        {"UTF-16", TerminalCharacterSet::Ascii},         {"", TerminalCharacterSet::Ascii},
    };
    for (const auto& [codeset, set] : cases)
        EXPECT_EQ(characterSetOf(codeset, "xterm-256color"), set) << codeset;
}

// The codeset decides first: type "linux" without UTF-8 is still ASCII. After that "linux" must
// stand as a whole name, alone, before a hyphen or after a prefix and a dot. So "linux-16color"
// and "screen.linux" match, but "linuxish" does not, nor does ".linux", whose prefix is empty.
TEST(TerminalCharacters, TheLinuxConsoleIsToldApartByItsTerminalType) {
    struct Case {
        const char* codeset;
        const char* type;
        TerminalCharacterSet set;
    };
    const Case cases[] = {
        {"UTF-8", "linux", TerminalCharacterSet::LinuxConsole},
        {"UTF-8", "linux-16color", TerminalCharacterSet::LinuxConsole},
        {"UTF-8", "screen.linux", TerminalCharacterSet::LinuxConsole},
        {"ANSI_X3.4-1968", "linux", TerminalCharacterSet::Ascii},
        {"UTF-8", "xterm-256color", TerminalCharacterSet::Utf8},
        {"UTF-8", "linuxish", TerminalCharacterSet::Utf8},
        {"UTF-8", ".linux", TerminalCharacterSet::Utf8},
        {"UTF-8", "", TerminalCharacterSet::Utf8},
    };
    for (const auto& [codeset, type, set] : cases)
        EXPECT_EQ(characterSetOf(codeset, type), set) << codeset << " " << type;
}

// Code 0 comes out as an ordinary space and code 255 as a no-break space, so the two blanks stay
// different characters here, while in ASCII both become U' '.
TEST(TerminalCharacters, Utf8ShowsTheCodePagesOwnCharacters) {
    const std::pair<std::uint8_t, char32_t> cases[] = {
        {201, U'╔'}, {205, U'═'}, {179, U'│'}, {2, U'☻'},
        {243, U'≤'}, {'A', U'A'}, {0, U' '},   {255, U'\u00A0'},
    };
    for (const auto& [code, character] : cases)
        EXPECT_EQ(glyphOfCode(code, TerminalCharacterSet::Utf8), TerminalGlyph{character}) << int(code);
}

TEST(TerminalCharacters, InAsciiEveryFrameAndBoxLineIsASinglePieceOfTheLineDrawingSet) {
    struct Case {
        std::uint8_t code;
        LinePiece piece;
        char32_t standIn;
    };
    const Case cases[] = {
        // The double-line frame of the menus.
        {201, LinePiece::UpperLeftCorner, U'+'},
        {187, LinePiece::UpperRightCorner, U'+'},
        {200, LinePiece::LowerLeftCorner, U'+'},
        {188, LinePiece::LowerRightCorner, U'+'},
        {186, LinePiece::VerticalLine, U'|'},
        {205, LinePiece::HorizontalLine, U'-'},
        {204, LinePiece::LeftTee, U'+'},
        {185, LinePiece::RightTee, U'+'},
        // Single and mixed lines.
        {218, LinePiece::UpperLeftCorner, U'+'},
        {217, LinePiece::LowerRightCorner, U'+'},
        {179, LinePiece::VerticalLine, U'|'},
        {196, LinePiece::HorizontalLine, U'-'},
        {195, LinePiece::LeftTee, U'+'},
        {180, LinePiece::RightTee, U'+'},
        {193, LinePiece::BottomTee, U'+'},
        {194, LinePiece::TopTee, U'+'},
        {197, LinePiece::Cross, U'+'},
        {206, LinePiece::Cross, U'+'},
        {207, LinePiece::BottomTee, U'+'},
        {210, LinePiece::TopTee, U'+'},
        {213, LinePiece::UpperLeftCorner, U'+'},
        {190, LinePiece::LowerRightCorner, U'+'},
        {199, LinePiece::LeftTee, U'+'},
        {182, LinePiece::RightTee, U'+'},
    };
    for (const auto& [code, piece, standIn] : cases)
        EXPECT_EQ(glyphOfCode(code, TerminalCharacterSet::Ascii), (TerminalGlyph{standIn, piece}))
            << int(code);
}

// The glyphs compare whole, so a row that names a character alone also demands no line piece and
// no reversal. The full block needs the reversal: its character is a space, which would otherwise
// look the same as an empty cell.
TEST(TerminalCharacters, InAsciiOtherCharactersTakeTheNearestAndABlockIsReversed) {
    const std::pair<std::uint8_t, TerminalGlyph> cases[] = {
        {2, {U'_'}},                           // the field cursor
        {219, {U' ', LinePiece::None, true}},  // a full block
        {'A', {U'A'}},
        {'~', {U'~'}},
        {0, {U' '}},
        {255, {U' '}},
        {130, {U'e'}},  // é
        {154, {U'U'}},  // Ü
        {243, {U'<'}},  // ≤
        {242, {U'>'}},  // ≥
        {241, {U'+'}},  // ±
        {253, {U'2'}},  // ²
        {24, {U'^'}},   // ↑
        {26, {U'>'}},   // →
        {176, {U'.'}},  // the lightest shade
        {178, {U'#'}},  // the darkest
        {227, {U'p'}},  // π
        {248, {U'o'}},  // °
    };
    for (const auto& [code, glyph] : cases)
        EXPECT_EQ(glyphOfCode(code, TerminalCharacterSet::Ascii), glyph) << int(code);
    // The rows above are samples; this covers all 256 codes and holds each to the printable range,
    // space to tilde, so that no control character is among them. The counter is an int because a
    // std::uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int code = 0; code < 256; ++code) {
        const TerminalGlyph glyph = glyphOfCode(std::uint8_t(code), TerminalCharacterSet::Ascii);
        EXPECT_GE(glyph.character, U' ') << code;
        EXPECT_LT(glyph.character, U'\x7F') << code;
    }
}

// A quarter is 4 by 4 pixels, and one lit pixel is enough to light it. For example 7, 0 lies in
// the top right quarter and 0, 7 in the bottom left one, which together give a rising stroke. Two
// pixels in different quarters therefore stand for a whole line, and the shape inside a quarter
// has no influence.
TEST(TerminalCharacters, AGraphicsCellInAsciiShowsWhichQuartersAreLit) {
    struct Case {
        std::vector<Pixel> pixels;  // relative to the cell's top left pixel
        char32_t expected;
    };
    const std::vector<Case> cases = {
        {{}, U' '},
        {{{0, 0}}, U'`'},
        {{{3, 3}}, U'`'},  // the far corner of the top left quarter
        {{{4, 0}}, U'\''},
        {{{0, 4}}, U','},
        {{{7, 7}}, U'.'},
        {{{0, 2}, {7, 2}}, U'-'},   // a line across the top half
        {{{0, 6}, {7, 6}}, U'_'},   // across the bottom half
        {{{1, 0}, {1, 7}}, U'|'},   // down the left half
        {{{6, 0}, {6, 7}}, U'|'},   // down the right half
        {{{0, 0}, {7, 7}}, U'\\'},  // falling
        {{{7, 0}, {0, 7}}, U'/'},   // rising
        {{{0, 0}, {7, 0}, {0, 7}}, U'+'},
        {{{0, 0}, {7, 0}, {0, 7}, {7, 7}}, U'#'},
    };
    for (const auto& [pixels, expected] : cases) {
        const Screen screen = withPixelsLit(inTheCell(pixels));
        EXPECT_EQ(quartersOfCell(screen, cellRow, cellColumn), expected)
            << "first pixel " << (pixels.empty() ? -1 : pixels[0].first) << ","
            << (pixels.empty() ? -1 : pixels[0].second);
        // With nothing printed in the cell, the general lookup must agree with the quarters alone,
        // and must add neither a line piece nor reversal.
        EXPECT_EQ(graphicsCellGlyph(screen, cellRow, cellColumn, TerminalCharacterSet::Ascii),
                  TerminalGlyph{expected});
    }
    // The neighbouring cells' pixels do not count.
    EXPECT_EQ(quartersOfCell(withPixelsLit({{31, 16}, {40, 16}, {32, 15}, {32, 24}}), cellRow, cellColumn),
              U' ');
}

TEST(TerminalCharacters, APrintedCharacterOnTheGraphicsScreenIsSentInTheLocalesSet) {
    Screen screen;
    screen.setGraphicsMode();
    screen.drawLine(0, 0, 15, 15);
    screen.locate(1, 1);
    // The leading std::string makes each + append to a string; char(2) + char(130) by themselves
    // would be added as numbers. The four characters fill columns 1 to 4 of row 1, the first of
    // them over the start of the diagonal.
    screen.print(std::string(1, char(201)) + "P" + char(2) + char(130));
    EXPECT_EQ(graphicsCellGlyph(screen, 1, 1, TerminalCharacterSet::Ascii),
              (TerminalGlyph{U'+', LinePiece::UpperLeftCorner}));
    EXPECT_EQ(graphicsCellGlyph(screen, 1, 2, TerminalCharacterSet::Ascii), TerminalGlyph{U'P'});
    EXPECT_EQ(graphicsCellGlyph(screen, 1, 3, TerminalCharacterSet::Ascii), TerminalGlyph{U'_'});
    EXPECT_EQ(graphicsCellGlyph(screen, 1, 4, TerminalCharacterSet::Ascii), TerminalGlyph{U'e'});
    EXPECT_EQ(graphicsCellGlyph(screen, 1, 4, TerminalCharacterSet::Utf8), TerminalGlyph{U'é'});
    // The diagonal crosses cell 2, 2 from its top left to its bottom right.
    EXPECT_EQ(graphicsCellGlyph(screen, 2, 2, TerminalCharacterSet::Ascii), TerminalGlyph{U'\\'});
    // U+28A3 is U+2800 plus 0xA3, that is 0x01 + 0x02 + 0x20 + 0x80 for dots 1, 2, 6 and 8. The
    // same pixels in ASCII light only the top left and bottom right quarters.
    EXPECT_EQ(graphicsCellGlyph(screen, 2, 2, TerminalCharacterSet::Utf8), TerminalGlyph{U'\u28A3'});
}

TEST(TerminalCharacters, AnImageThatStandsForACharacterShowsItInItsCellAndNoPixelsAround) {
    Screen screen;
    screen.setGraphicsMode();
    screen.locate(6, 41);
    screen.print("AN INTERVAL X1   X   X2");
    // Column c starts at x = 8 * (c - 1), so x 440 is the left edge of column 56 and the sign
    // fills that cell exactly. At x 471, the last pixel column of column 59, it straddles two
    // cells and must be shown once, in column 60, which holds most of it.
    screen.putXor(440, 40, lessOrEqualSign());  // column 56 alone
    screen.putXor(471, 40, lessOrEqualSign());  // its left pixel column in 59, the rest in 60
    // This pixel is 1, 7 from the top left of column 59, so it lights dot 7 (U+2840) or the bottom
    // left quarter (a comma). More dots than that would mean the sign's own pixels in column 59
    // were counted as well.
    screen.setPixel(465, 47);                   // a pixel of something else in column 59
    // Joins the characters of columns 53 to 63, from the X of "X1" to the 2 of "X2", so each
    // expected string has eleven characters and a shift by one cell shows up. Line pieces and
    // reversal are left out of the comparison.
    const auto row = [&](TerminalCharacterSet set) {
        std::u32string text;
        for (int16_t column = 53; column <= 63; ++column)
            text += graphicsCellGlyph(screen, 6, column, set).character;
        return text;
    };
    EXPECT_EQ(row(TerminalCharacterSet::Utf8), U"X1 ≤ X\u2840≤ X2");
    EXPECT_EQ(row(TerminalCharacterSet::Ascii), U"X1 < X,< X2");
    // Over printed text the sign is no character: the text shows, and the sign's pixels
    // count where pixels are drawn.
    Screen overText;
    overText.setGraphicsMode();
    overText.locate(6, 59);
    overText.print("_");
    overText.putXor(464, 40, lessOrEqualSign());
    EXPECT_EQ(graphicsCellGlyph(overText, 6, 59, TerminalCharacterSet::Utf8), TerminalGlyph{U'_'});
    // This asks for the pixels directly, past the printed character that the lookup above prefers.
    // 0xEB is 0x01 + 0x02 + 0x08 + 0x20 + 0x40 + 0x80.
    EXPECT_EQ(brailleOfCell(overText, 6, 59), U'\u28EB') << "dots 1, 2, 4, 6, 7 and 8";
}

}  // namespace
}  // namespace console
