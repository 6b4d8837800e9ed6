// An image that stands for a character: where and when a reader finds the character.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/screen.h"
#include "support/less_or_equal_sign.h"

namespace console {
namespace {

constexpr std::uint8_t lessOrEqual = 243;

using testing_support::lessOrEqualSign;

// A graphics screen whose row 6 reads "AN INTERVAL X1   X   X2" from column 41.
Screen lessonRow() {
    Screen screen;
    screen.setGraphicsMode();
    screen.locate(6, 41);
    screen.print("AN INTERVAL X1   X   X2");
    return screen;
}

std::string readRow(const Screen& screen, int16_t row, int16_t first, int16_t last) {
    std::string text;
    for (int16_t column = first; column <= last; ++column) {
        const std::uint8_t code = screen.readableCodeAt(row, column);
        text += code == lessOrEqual ? '<' : code == 0 ? '.' : char(code);
    }
    return text;
}

TEST(ImageCharacters, ASignOverBlankCellsReadsInTheCellOfItsMiddle) {
    struct Case {
        int16_t x, y;
        int16_t row, column;
    };
    const Case cases[] = {
        {440, 40, 6, 56},  // exactly on column 56
        {471, 40, 6, 60},  // one pixel in column 59, seven in column 60
        {467, 40, 6, 59},  // five in column 59
        {468, 40, 6, 60},  // four and four: the middle pixel is the first of the right half
        {440, 36, 6, 56},  // half in row 5, half in row 6
    };
    for (const auto& [x, y, row, column] : cases) {
        Screen screen;
        screen.setGraphicsMode();
        screen.putXor(x, y, lessOrEqualSign());
        for (int16_t r = 4; r <= 8; ++r)
            for (int16_t c = 50; c <= 65; ++c)
                EXPECT_EQ(screen.readableCodeAt(r, c), r == row && c == column ? lessOrEqual : 0)
                    << "placed at " << x << "," << y << ": row " << r << " column " << c;
    }
}

TEST(ImageCharacters, TheLessonLineReadsWithBothSignsWhileItsCodesStayBlank) {
    Screen screen = lessonRow();
    screen.putXor(440, 40, lessOrEqualSign());
    screen.putXor(471, 40, lessOrEqualSign());
    EXPECT_EQ(readRow(screen, 6, 53, 63), "X1 < X < X2");
    EXPECT_EQ(screen.codeAt(6, 56), ' ');
    EXPECT_EQ(screen.codeAt(6, 60), ' ');
    // The sign's own pixels are taken in as the character, the pixels around them are not.
    EXPECT_TRUE(screen.pixelReadAsCharacter(471, 42));  // its left column, in column 59
    EXPECT_TRUE(screen.pixelReadAsCharacter(447, 40));
    EXPECT_FALSE(screen.pixelReadAsCharacter(440, 40)) << "dark";
    screen.setPixel(500, 40);
    EXPECT_FALSE(screen.pixelReadAsCharacter(500, 40)) << "lit, but no sign's";
}

TEST(ImageCharacters, TheCharacterGoesWhenTheImageIsNoLongerWholeOrLiesOverText) {
    struct Case {
        const char* what;
        std::function<void(Screen&)> after;  // what happens once the sign is at (440, 40)
    };
    const Image sign = lessOrEqualSign();
    const std::vector<Case> cases = {
        {"put back again, which takes it away", [&](Screen& s) { s.putXor(440, 40, sign); }},
        {"a blank printed over it",
         [](Screen& s) {
             s.locate(6, 56);
             s.print(" ");
         }},
        {"a letter printed over it",
         [](Screen& s) {
             s.locate(6, 56);
             s.print("Q");
         }},
        {"the screen cleared", [](Screen& s) { s.clear(); }},
        {"graphics set again", [](Screen& s) { s.setGraphicsMode(); }},
        {"the text screen set", [](Screen& s) { s.setTextMode(); }},
        {"one of its pixels darkened by another image",
         [](Screen& s) {
             Image dot;
             dot.width = dot.height = 1;
             dot.pixels = {1};
             s.putXor(447, 40, dot);
         }},
        {"a state without it restored", [](Screen& s) { s.restore(Screen().state()); }},
    };
    for (const Case& c : cases) {
        Screen screen = lessonRow();
        screen.putXor(440, 40, sign);
        ASSERT_EQ(screen.readableCodeAt(6, 56), lessOrEqual) << c.what;
        c.after(screen);
        EXPECT_NE(screen.readableCodeAt(6, 56), lessOrEqual) << c.what;
        EXPECT_FALSE(screen.pixelReadAsCharacter(447, 40)) << c.what;
    }
}

TEST(ImageCharacters, OnlyAWholeImageWithACharacterOverBlankCellsIsRead) {
    struct Case {
        const char* what;
        int16_t x, y;
        std::uint8_t character;
        int16_t row, column;  // where it would read
    };
    const Case cases[] = {
        {"over the X of the line", 456, 40, lessOrEqual, 6, 58},
        // The underline's pixels lie below the sign's, which stays whole over it.
        {"half over an underline", 468, 40, lessOrEqual, 6, 60},
        {"half over the 1 of X1", 428, 40, lessOrEqual, 6, 55},
        {"partly off the right edge", 634, 40, lessOrEqual, 6, 80},
        {"partly off the bottom", 440, 194, lessOrEqual, 25, 56},
        {"an image for no character", 440, 40, 0, 6, 56},
    };
    for (const Case& c : cases) {
        Screen screen = lessonRow();
        screen.locate(6, 59);
        screen.print("_");
        const std::uint8_t before = screen.codeAt(c.row, c.column);
        screen.putXor(c.x, c.y, lessOrEqualSign(c.character));
        EXPECT_EQ(screen.readableCodeAt(c.row, c.column), before) << c.what;
    }
    Screen text;
    text.putXor(440, 40, lessOrEqualSign());
    EXPECT_EQ(text.readableCodeAt(6, 56), ' ') << "the text screen has no pixels to place it on";
}

TEST(ImageCharacters, PlacedAgainOverABlankedRowTheSignIsReadAgain) {
    // The lesson's end blanks the body by printing blanks and draws its pieces again.
    Screen screen = lessonRow();
    screen.putXor(440, 40, lessOrEqualSign());
    screen.locate(6, 1);
    screen.print(std::string(80, ' '));
    screen.locate(6, 41);
    screen.print("AN INTERVAL X1   X   X2");
    EXPECT_EQ(readRow(screen, 6, 53, 63), "X1   X   X2");
    screen.putXor(440, 40, lessOrEqualSign());
    EXPECT_EQ(readRow(screen, 6, 53, 63), "X1 < X   X2");
}

TEST(ImageCharacters, ALineEndOnTheBottomRowTakesTheSignUpWithItsPixels) {
    Screen screen;
    screen.setGraphicsMode();
    screen.putXor(440, 192, lessOrEqualSign());
    ASSERT_EQ(screen.readableCodeAt(25, 56), lessOrEqual);
    screen.locate(25, 1);
    screen.endLine();
    EXPECT_EQ(screen.readableCodeAt(24, 56), lessOrEqual);
    EXPECT_EQ(screen.readableCodeAt(25, 56), 0);
    screen.endLine();
    EXPECT_EQ(screen.readableCodeAt(23, 56), lessOrEqual);
}

}  // namespace
}  // namespace console
