/*
 * Checks the glyph table by properties the pictures must have rather than against a full copy of
 * it. Exact rows are given for the blocks and blanks, which settle the bit and row order that the
 * later tests build on. Letters are held to their place in the cell, and box pieces are compared
 * with the plain lines of their own kind, so a line may be redrawn if its corners and crossings
 * follow. The last tests go through the codes from 1 to 254 except 32, so that none is blank or
 * repeats another.
 */
#include <gtest/gtest.h>

#include <bitset>
#include <set>
#include <vector>

#include "core/glyphs.h"

namespace console {
namespace {

// Adds up the set bits of the eight rows, giving 0 for a blank cell and 64 for a full one.
int litPixels(const Glyph& rows) {
    int count = 0;
    for (std::uint8_t row : rows) count += int(std::bitset<8>(row).count());
    return count;
}

bool isBlank(const Glyph& rows) { return litPixels(rows) == 0; }

TEST(Glyphs, BlocksFillTheirPartOfTheCell) {
    // Bit 7 is the left edge and row 0 the top, so the halves pin down both orders.
    struct Block {
        std::uint8_t code;
        Glyph rows;
    };
    // Empty braces zero all eight rows, so codes 0, 32 and 255 must be wholly dark.
    const std::vector<Block> blocks{
        {219, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},  // █
        {220, {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}},  // ▄
        {223, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}},  // ▀
        {221, {0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0}},  // ▌
        {222, {0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F}},  // ▐
        {0, {}},
        {32, {}},
        {255, {}},  // no-break space
    };
    for (const Block& block : blocks) EXPECT_EQ(glyph(block.code), block.rows) << "code " << int(block.code);
}

TEST(Glyphs, ShadesGetDarkerAndTheMiddleOneIsHalfLit) {
    EXPECT_LT(litPixels(glyph(176)), litPixels(glyph(177)));
    // Half of the 64 pixels of a cell.
    EXPECT_EQ(litPixels(glyph(177)), 32);
    EXPECT_LT(litPixels(glyph(177)), litPixels(glyph(178)));
    EXPECT_LT(litPixels(glyph(178)), 64);
}

TEST(Glyphs, LettersSitOnTheLineAndDescendersGoBelowIt) {
    const Glyph& underscore = glyph('_');
    // Row 7 lies below the line that letters stand on. The underscore lights that row alone, and
    // the checks below use the same row to tell descenders from other letters.
    EXPECT_NE(underscore[7], 0);
    for (std::size_t row = 0; row < 7; ++row) EXPECT_EQ(underscore[row], 0) << "row " << row;

    for (char capital : {'A', 'E', 'H', 'T', 'X'}) {
        const Glyph& rows = glyph(std::uint8_t(capital));
        // The two rows are combined, so a capital may start in either of them.
        EXPECT_NE(rows[0] | rows[1], 0) << capital << " reaches the top";
        EXPECT_EQ(rows[7], 0) << capital << " stays on the line";
    }
    for (char small : {'a', 'c', 'e', 'o', 'x'}) {
        const Glyph& rows = glyph(std::uint8_t(small));
        EXPECT_EQ(rows[0] | rows[1], 0) << small << " is only x-high";
        EXPECT_EQ(rows[7], 0) << small << " stays on the line";
    }
    for (char descending : {'g', 'p', 'q', 'y'})
        EXPECT_NE(glyph(std::uint8_t(descending))[7], 0) << descending;
}

// A box piece and the arms it has: its strokes must meet the cell edges exactly where
// the plain line of its kind does, or boxes drawn from them fall apart.
struct BoxPiece {
    std::uint8_t code;
    bool up, down, left, right;
};

// Compares the edges of a piece with the plain lines. For code 218, with arms down and right, row
// 0 must be dark, row 7 must equal the vertical line's row, the left edge must be dark throughout,
// and the right edge lit in just the rows where the horizontal line is. The inside of the cell is
// not checked.
void expectJoins(const BoxPiece& piece, std::uint8_t vertical, std::uint8_t horizontal) {
    const Glyph& rows = glyph(piece.code);
    const Glyph& across = glyph(horizontal);
    // Row 0 can stand for the whole vertical line because another test requires its rows to be
    // equal.
    const std::uint8_t stroke = glyph(vertical)[0];
    EXPECT_EQ(rows[0], piece.up ? stroke : 0) << "top of code " << int(piece.code);
    EXPECT_EQ(rows[7], piece.down ? stroke : 0) << "bottom of code " << int(piece.code);
    for (std::size_t row = 0; row < 8; ++row) {
        // An arm may touch the side only in these rows; in the others the edge pixel must be dark
        // even if the piece has that arm.
        const bool strokeRow = across[row] != 0;
        EXPECT_EQ((rows[row] & 0x80) != 0, piece.left && strokeRow) << "left of code " << int(piece.code);
        EXPECT_EQ((rows[row] & 0x01) != 0, piece.right && strokeRow) << "right of code " << int(piece.code);
    }
}

TEST(Glyphs, SingleLineBoxPiecesJoin) {
    const std::vector<BoxPiece> pieces{
        {179, true, true, false, false}, {196, false, false, true, true}, {218, false, true, false, true},
        {191, false, true, true, false}, {192, true, false, false, true}, {217, true, false, true, false},
        {195, true, true, false, true},  {180, true, true, true, false},  {194, false, true, true, true},
        {193, true, false, true, true},  {197, true, true, true, true},
    };
    for (const BoxPiece& piece : pieces) expectJoins(piece, 179, 196);
}

TEST(Glyphs, DoubleLineBoxPiecesJoin) {
    const std::vector<BoxPiece> pieces{
        {186, true, true, false, false}, {205, false, false, true, true}, {201, false, true, false, true},
        {187, false, true, true, false}, {200, true, false, false, true}, {188, true, false, true, false},
        {204, true, true, false, true},  {185, true, true, true, false},  {203, false, true, true, true},
        {202, true, false, true, true},  {206, true, true, true, true},
    };
    // Measured against the double lines, an arm must carry both strokes to the edge; a single one
    // would fail.
    for (const BoxPiece& piece : pieces) expectJoins(piece, 186, 205);
}

TEST(Glyphs, PlainLinesAreStraightAndDoubleLinesHaveTwoStrokes) {
    const Glyph& single = glyph(179);   // │
    const Glyph& doubled = glyph(186);  // ║
    for (std::size_t row = 0; row < 8; ++row) {
        EXPECT_EQ(single[row], single[0]);
        EXPECT_EQ(doubled[row], doubled[0]);
    }
    EXPECT_NE(single[0], 0);
    // Some pixel must be lit in the double line that is dark in the single one.
    EXPECT_NE(doubled[0] & ~single[0], 0) << "║ is more than │";

    std::vector<std::size_t> fullRows;
    for (std::size_t row = 0; row < 8; ++row) {
        if (glyph(205)[row] == 0xFF) {
            fullRows.push_back(row);
        } else {
            EXPECT_EQ(glyph(205)[row], 0) << "═ row " << row;
        }
    }
    // Stops the test here if the count is wrong, since the next line indexes both entries.
    ASSERT_EQ(fullRows.size(), 2U);
    // Rows are collected from the top down, so the unsigned difference cannot wrap. More than 1
    // means at least one dark row between the strokes.
    EXPECT_GT(fullRows[1] - fullRows[0], 1U) << "═ has a gap between its strokes";

    // The crossing is both lines at once; so are two opposite corners together.
    for (std::size_t row = 0; row < 8; ++row) {
        EXPECT_EQ(glyph(197)[row], glyph(179)[row] | glyph(196)[row]);
        // Code 218 has the arms down and right, 217 those up and left, so together they have all
        // four.
        EXPECT_EQ(glyph(197)[row], glyph(218)[row] | glyph(217)[row]);
        EXPECT_EQ(glyph(197)[row], glyph(191)[row] | glyph(192)[row]);
    }
}

TEST(Glyphs, IdenticalBarsMakeTheTripleBar) {
    const Glyph& rows = glyph(240);  // ≡
    std::vector<std::size_t> bars;
    for (std::size_t row = 0; row < 8; ++row)
        if (rows[row] != 0) bars.push_back(row);
    // Must hold before the bars are indexed below.
    ASSERT_EQ(bars.size(), 3U);
    EXPECT_EQ(rows[bars[0]], rows[bars[1]]);
    EXPECT_EQ(rows[bars[1]], rows[bars[2]]);
    EXPECT_GT(bars[1] - bars[0], 1U);
    EXPECT_GT(bars[2] - bars[1], 1U);
}

TEST(Glyphs, EveryCodeButTheBlanksShowsSomething) {
    // Codes 0 and 255 are left out by the bounds and 32 by the skip, as these are the blanks.
    for (int code = 1; code < 255; ++code) {
        if (code == 32) continue;
        EXPECT_FALSE(isBlank(glyph(std::uint8_t(code)))) << "code " << code;
    }
}

TEST(Glyphs, NoTwoCodesLookAlike) {
    // Fonts file look-alikes under one glyph (═ as ─, ▲ as ↑, α as ß); each code needs its own.
    std::set<Glyph> seen;
    // The three blanks share one empty glyph, so they have to be left out here. An insert that
    // finds the glyph already present reports false, and the message names the later code of the
    // pair.
    for (int code = 1; code < 255; ++code) {
        if (code == 32) continue;
        EXPECT_TRUE(seen.insert(glyph(std::uint8_t(code))).second) << "code " << code << " repeats a glyph";
    }
}

}  // namespace
}  // namespace console
