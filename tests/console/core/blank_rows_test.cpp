// Blanking whole rows leaves the screen as printing 80 blanks from column 1 of each row
// would: the cells or the pixels and codes of those rows, and the cursor after them.
#include <gtest/gtest.h>

#include <string>

#include "core/screen.h"
#include "support/screen_checks.h"

namespace console {
namespace {

using testing_support::rowCodes;

bool anyPixelLitInPixelRows(const Screen& screen, int16_t top, int16_t bottom) {
    for (int16_t y = top; y <= bottom; ++y)
        for (int16_t x = 0; x < pixelWidth; ++x)
            if (screen.pixel(x, y)) return true;
    return false;
}

TEST(BlankRows, TextRowsTakeBlanksInTheCurrentColours) {
    Screen screen;
    for (int16_t row = 1; row <= 4; ++row) {
        screen.locate(row, 1);
        screen.print(std::string(80, 'A'));
    }
    screen.setForeground(2);
    screen.setBackground(5);
    screen.blankRows(2, 3);
    EXPECT_EQ(rowCodes(screen, 1), std::string(80, 'A'));
    EXPECT_EQ(rowCodes(screen, 2), std::string(80, ' '));
    EXPECT_EQ(rowCodes(screen, 3), std::string(80, ' '));
    EXPECT_EQ(rowCodes(screen, 4), std::string(80, 'A'));
    for (int16_t column : {1, 80}) {
        EXPECT_EQ(screen.cellAt(3, column), (Cell{' ', 2, 5})) << column;
        EXPECT_EQ(screen.cellAt(4, column), (Cell{'A', 7, 0})) << column;
    }
    EXPECT_EQ(screen.cursorRow(), 4);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(BlankRows, GraphicsRowsGoDarkAndShowBlanks) {
    Screen screen;
    screen.setGraphicsMode();
    for (int16_t row = 1; row <= 21; ++row) {
        screen.locate(row, 1);
        screen.print(std::string(80, 'X'));
    }
    screen.blankRows(2, 20);
    // Text rows 2 to 20 are pixel rows 8 to 159.
    EXPECT_TRUE(anyPixelLitInPixelRows(screen, 0, 7));
    EXPECT_FALSE(anyPixelLitInPixelRows(screen, 8, 159));
    EXPECT_TRUE(anyPixelLitInPixelRows(screen, 160, 167));
    EXPECT_EQ(rowCodes(screen, 1), std::string(80, 'X'));
    EXPECT_EQ(rowCodes(screen, 20), std::string(80, ' '));
    EXPECT_EQ(rowCodes(screen, 21), std::string(80, 'X'));
    EXPECT_EQ(screen.cursorRow(), 21);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(BlankRows, ARowNeverPrintedOnReadsBackAsBlanks) {
    Screen screen;
    screen.setGraphicsMode();
    ASSERT_EQ(screen.codeAt(3, 40), 0);
    screen.blankRows(3, 3);
    EXPECT_EQ(rowCodes(screen, 3), std::string(80, ' '));
    EXPECT_EQ(screen.codeAt(4, 40), 0) << "the row below is not printed on";
}

TEST(BlankRows, TheBottomRowLeavesTheCursorPastItsEnd) {
    for (const auto mode : {ScreenMode::Text, ScreenMode::Graphics}) {
        Screen screen;
        if (mode == ScreenMode::Graphics) screen.setGraphicsMode();
        screen.blankRows(24, 25);
        EXPECT_EQ(screen.state().row, 25);
        EXPECT_EQ(screen.state().column, 81);
        // As after a print into column 80 of the bottom row, what follows is cut off.
        screen.print("Z");
        EXPECT_EQ(rowCodes(screen, 25), std::string(80, ' '));
    }
}

}  // namespace
}  // namespace console
