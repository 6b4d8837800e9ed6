/*
 * Drives a Screen through its drawing calls and reads the result back as character codes, cells,
 * cursor position and single pixels. Text positions count from 1 over 25 rows of 80 columns, and
 * pixels count from 0 over 640 by 200, so a character cell is 8 by 8 pixels. The tests go from
 * printing and scrolling through the two modes to lines, images and clearing. Line tests collect
 * the lit pixels and compare them with listed or computed ones. The final test renders the screen
 * before and after a change and holds the reported change to what can really be seen.
 */
#include "core/screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "core/screen_pixels.h"
#include "support/screen_checks.h"

namespace console {
namespace {

using testing_support::rowCodes;

TEST(TextPrinting, RunsOnIntoTheNextRowPastColumn80) {
    Screen screen;
    screen.locate(3, 78);
    screen.print("ABCDE");
    // The string index is one less than the column, so 77 is column 78. The blank after DE shows
    // that nothing more ran over.
    EXPECT_EQ(rowCodes(screen, 3).substr(77), "ABC");
    EXPECT_EQ(rowCodes(screen, 4).substr(0, 3), "DE ");
    EXPECT_EQ(screen.cursorRow(), 4);
    EXPECT_EQ(screen.cursorColumn(), 3);
}

TEST(TextPrinting, CursorColumnIsOneAfterACharacterInColumn80) {
    Screen screen;
    screen.locate(10, 80);
    screen.print("X");
    // The cursor moves on as soon as column 80 is filled, without waiting for another character.
    EXPECT_EQ(screen.cursorColumn(), 1);
    EXPECT_EQ(screen.cursorRow(), 11);
    screen.locate(25, 80);
    screen.print("Y");
    EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(TextPrinting, BottomRowCutsAtColumn80WithoutMovingTheScreen) {
    Screen screen;
    screen.locate(24, 1);
    screen.print("KEEP");
    screen.locate(25, 75);
    screen.print("0123456789");
    // From column 75 the digits 0 to 5 fill the row up to column 80, and 6 to 9 are dropped.
    EXPECT_EQ(rowCodes(screen, 25).substr(74), "012345");
    EXPECT_EQ(rowCodes(screen, 24).substr(0, 4), "KEEP");
    EXPECT_EQ(screen.cursorRow(), 25);
    // Nothing that was cut off comes back at the start of the row.
    EXPECT_EQ(rowCodes(screen, 25).substr(0, 5), "     ");
}

TEST(TextPrinting, LineEndOnTheBottomRowScrollsWithANewRowInTheCurrentColours) {
    Screen screen;
    screen.locate(1, 1);
    screen.print("FIRST");
    screen.locate(2, 1);
    screen.print("SECOND");
    screen.setForeground(1);
    screen.setBackground(4);
    screen.locate(25, 1);
    // Filling all 80 columns of the bottom row must not scroll by itself. Otherwise endLine would
    // scroll a second time and SECOND would be gone from row 1.
    screen.print(std::string(80, '#'));
    screen.endLine();
    EXPECT_EQ(rowCodes(screen, 1).substr(0, 6), "SECOND");
    EXPECT_EQ(rowCodes(screen, 24), std::string(80, '#'));
    EXPECT_EQ(rowCodes(screen, 25), std::string(80, ' '));
    // The row that scrolls in takes the colours set at that moment, not those FIRST and SECOND
    // were printed in.
    EXPECT_EQ(screen.cellAt(25, 40), (Cell{' ', 1, 4}));
    EXPECT_EQ(screen.cursorRow(), 25);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(TextPrinting, LineEndAboveTheBottomRowMovesToTheNextRow) {
    Screen screen;
    screen.locate(5, 10);
    screen.print("AB");
    screen.endLine();
    EXPECT_EQ(screen.cursorRow(), 6);
    EXPECT_EQ(screen.cursorColumn(), 1);
    EXPECT_EQ(rowCodes(screen, 5).substr(9, 2), "AB");
}

TEST(TextPrinting, CellsTakeTheCurrentColours) {
    Screen screen;
    screen.setForeground(14);
    screen.setBackground(2);
    screen.locate(7, 7);
    screen.print("Q");
    EXPECT_EQ(screen.cellAt(7, 7), (Cell{'Q', 14, 2}));
}

// Setting the mode that is already on leaves the text alone; only a real switch back from graphics
// blanks it.
TEST(ScreenModes, TextStaysWhenTextIsSetAgainAndIsBlankAfterGraphics) {
    Screen screen;
    screen.locate(2, 2);
    screen.print("STAYS");
    screen.setTextMode();
    EXPECT_EQ(rowCodes(screen, 2).substr(1, 5), "STAYS");
    screen.setGraphicsMode();
    screen.setTextMode();
    EXPECT_EQ(rowCodes(screen, 2), std::string(80, ' '));
}

TEST(ScreenModes, GraphicsScreenStartsDarkAndRemembersPrintedCharacters) {
    Screen screen;
    screen.setGraphicsMode();
    screen.setPixel(100, 100);
    screen.locate(3, 5);
    screen.print("Z");
    screen.setGraphicsMode();
    EXPECT_FALSE(screen.pixel(100, 100));
    // Code 0 means that no character was printed in the cell, which differs from a printed blank.
    // Setting graphics mode again has to forget the codes as well as the pixels, though the mode
    // itself does not change.
    EXPECT_EQ(screen.codeAt(3, 5), 0);
    screen.locate(3, 5);
    screen.print("Z");
    EXPECT_EQ(screen.codeAt(3, 5), 'Z');
    EXPECT_EQ(screen.codeAt(3, 6), 0);
}

// Row 2, column 2 covers pixels 8 to 15 both ways. All of them are lit first, so a blank that only
// added its own lit pixels would leave the cell bright.
TEST(GraphicsText, APrintedCharacterReplacesItsWholeCell) {
    Screen screen;
    screen.setGraphicsMode();
    for (int16_t y = 8; y < 16; ++y)
        for (int16_t x = 8; x < 16; ++x) screen.setPixel(x, y);
    screen.locate(2, 2);
    screen.print(" ");
    for (int16_t y = 8; y < 16; ++y)
        for (int16_t x = 8; x < 16; ++x) EXPECT_FALSE(screen.pixel(x, y)) << x << "," << y;
    screen.locate(2, 2);
    screen.print(std::string(1, char(219)));  // the full block lights every pixel of its cell
    for (int16_t y = 8; y < 16; ++y)
        for (int16_t x = 8; x < 16; ++x) EXPECT_TRUE(screen.pixel(x, y)) << x << "," << y;
    // Pixel 16 is the first of the next cell and must stay dark.
    EXPECT_FALSE(screen.pixel(16, 8));
}

// Gives the lit pixels as x, y pairs, row by row from the top. The fixed order lets two screens be
// compared as plain vectors.
std::vector<std::pair<int, int>> litPixels(const Screen& screen) {
    std::vector<std::pair<int, int>> lit;
    for (int16_t y = 0; y < pixelHeight; ++y)
        for (int16_t x = 0; x < pixelWidth; ++x)
            if (screen.pixel(x, y)) lit.emplace_back(x, y);
    return lit;
}

TEST(Lines, IncludeBothEndsAndAreTheSameWhicheverEndComesFirst) {
    struct Case {
        int16_t x1, y1, x2, y2;
    };
    const Case cases[] = {{0, 0, 639, 0},   {22, 108, 22, 25}, {256, 27, 160, 94},
                          {10, 10, 13, 40}, {5, 5, 5, 5},      {0, 199, 639, 0}};
    for (const auto& c : cases) {
        Screen forward;
        forward.setGraphicsMode();
        forward.drawLine(c.x1, c.y1, c.x2, c.y2);
        Screen backward;
        backward.setGraphicsMode();
        backward.drawLine(c.x2, c.y2, c.x1, c.y1);
        EXPECT_TRUE(forward.pixel(c.x1, c.y1)) << c.x1 << "," << c.y1;
        EXPECT_TRUE(forward.pixel(c.x2, c.y2)) << c.x2 << "," << c.y2;
        EXPECT_EQ(litPixels(forward), litPixels(backward))
            << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
        const auto lit = litPixels(forward);
        // From 10,10 to 13,40 the longer side is 30 steps, which makes 31 pixels with both ends. A
        // line from a point to itself lights 1.
        const std::size_t expected = std::size_t(std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1)) + 1);
        EXPECT_EQ(lit.size(), expected) << "one pixel per step along the longer side";
    }
}

// Draws one line on a fresh graphics screen. A set is returned so that the expected pixels can be
// listed in any order.
std::set<std::pair<int, int>> linePixels(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    Screen screen;
    screen.setGraphicsMode();
    screen.drawLine(x1, y1, x2, y2);
    const auto lit = litPixels(screen);
    return {lit.begin(), lit.end()};
}

TEST(Lines, LightTheNearestPixelOfEachStepAlongTheLongerSide) {
    // A point halfway between two pixels goes to the side of the right-hand end.
    struct Case {
        int16_t x1, y1, x2, y2;
        std::set<std::pair<int, int>> pixels;
    };
    // From 0,2 to 4,0 the exact y at x 1 is 1.5; the right-hand end lies at y 0, so the pixel is 1
    // and not 2. Steep lines step along y instead, and there a halfway x goes to the larger one.
    const Case cases[] = {
        {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},          // y 0, 1/3, 2/3, 1
        {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},  // y 0, 1/2, 1, 3/2, 2
        {0, 2, 4, 0, {{0, 2}, {1, 1}, {2, 1}, {3, 0}, {4, 0}}},
        {0, 0, 2, 4, {{0, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}}},  // x 0, 1/2, 1, 3/2, 2
        {0, 4, 2, 0, {{0, 4}, {1, 3}, {1, 2}, {2, 1}, {2, 0}}},
        // The first line of the less-or-equal sign: y = 2 - 2x/7.
        {7, 0, 0, 2, {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 0}, {7, 0}}},
        // A tangent's head in the Newton lesson: x = 160 + (94 - y) / 5.
        {160, 94, 161, 89, {{160, 94}, {160, 93}, {160, 92}, {161, 91}, {161, 90}, {161, 89}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(linePixels(c.x1, c.y1, c.x2, c.y2), c.pixels)
            << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST(Lines, LongTangentsOfTheNewtonLessonFollowTheSameRule) {
    // Walking from the left end, the offset across is the step count times the slope,
    // rounded to the nearest whole number with halves rounded up.
    struct Case {
        int16_t x1, y1, x2, y2;
    };
    // Each of these runs from left to right and is wider than it is high. The formula below relies
    // on both, as it steps along x and divides by dx.
    const Case cases[] = {{160, 94, 256, 27}, {120, 60, 180, 38},   {120, 80, 216, 60},
                          {30, 60, 216, 28},  {110, 150, 178, 116}, {110, 120, 204, 150}};
    for (const auto& c : cases) {
        const int dx = c.x2 - c.x1;
        const int dy = std::abs(c.y2 - c.y1);
        const int across = c.y2 < c.y1 ? -1 : 1;
        std::set<std::pair<int, int>> expected;
        // Adding dx before dividing by 2 * dx rounds to the nearest whole number in integer
        // arithmetic. For 160,94 to 256,27 at step 48 this is (2 * 48 * 67 + 96) / 192 = 34, so y
        // is 94 - 34 = 60.
        for (int step = 0; step <= dx; ++step)
            expected.insert({c.x1 + step, c.y1 + across * ((2 * step * dy + dx) / (2 * dx))});
        EXPECT_EQ(linePixels(c.x1, c.y1, c.x2, c.y2), expected)
            << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
    // Three of them checked by hand: at 208 the tangent of piece 3 is halfway, at 60.5.
    const auto tangent = linePixels(256, 27, 160, 94);
    // This tangent was drawn from its right-hand end, yet follows the walk from the left. At x 176
    // the offset is 16 * 67 / 96, about 11.17, so y is 94 - 11 = 83.
    for (const auto& pixel : {std::pair{161, 93}, std::pair{176, 83}, std::pair{208, 60}, std::pair{255, 28}})
        EXPECT_EQ(tangent.count(pixel), 1u) << pixel.first << "," << pixel.second;
}

TEST(Lines, AreClippedSilentlyAtTheEdges) {
    Screen screen;
    screen.setGraphicsMode();
    screen.drawLine(-50, 10, 700, 10);
    screen.drawLine(30, -5, 30, 300);
    EXPECT_TRUE(screen.pixel(0, 10));
    EXPECT_TRUE(screen.pixel(639, 10));
    EXPECT_TRUE(screen.pixel(30, 0));
    EXPECT_TRUE(screen.pixel(30, 199));
    // The two lines cross at 30,10, and that pixel counts once. The exact total also shows that no
    // clipped part turns up elsewhere on the screen.
    EXPECT_EQ(litPixels(screen).size(), 640u + 200u - 1u);
}

TEST(Images, CaptureAndExclusiveOrTwiceRestoresTheScreen) {
    Screen screen;
    screen.setGraphicsMode();
    screen.setPixel(2, 1);
    screen.setPixel(2, 2);
    screen.setPixel(2, 3);
    // Both corners belong to the captured area, so x 2 to 2 and y 1 to 3 give an image 1 wide and
    // 3 high.
    const Image tick = screen.capture(2, 1, 2, 3);
    EXPECT_EQ(tick.width, 1);
    EXPECT_EQ(tick.height, 3);
    screen.drawLine(0, 50, 639, 50);
    const auto before = litPixels(screen);
    // The tick covers y 49 to 51 and crosses the axis at y 50. Exclusive or flips each pixel under
    // a lit image pixel, so putting the same image again at the same place undoes it.
    screen.putXor(100, 49, tick);
    EXPECT_TRUE(screen.pixel(100, 51));
    EXPECT_FALSE(screen.pixel(100, 50)) << "a tick pixel on a lit axis pixel goes dark";
    screen.putXor(100, 49, tick);
    EXPECT_EQ(litPixels(screen), before);
}

TEST(Images, PutBackIsClippedAtTheEdges) {
    Screen screen;
    screen.setGraphicsMode();
    screen.drawLine(0, 0, 7, 0);
    const Image bar = screen.capture(0, 0, 7, 0);
    // Of the 8 pixels, 4 fit before the right edge. At x -4 the first 4 are cut instead and the
    // rest land on x 0 to 3.
    screen.putXor(636, 199, bar);
    EXPECT_TRUE(screen.pixel(639, 199));
    screen.putXor(-4, 100, bar);
    EXPECT_TRUE(screen.pixel(3, 100));
    EXPECT_FALSE(screen.pixel(4, 100));
}

TEST(Clearing, UsesTheBackgroundColourAndHomesTheCursor) {
    Screen screen;
    screen.setForeground(1);
    screen.setBackground(7);
    screen.locate(12, 12);
    screen.print("X");
    screen.clear();
    // A cleared cell is a blank that keeps the current foreground along with the current
    // background.
    EXPECT_EQ(screen.cellAt(12, 12), (Cell{' ', 1, 7}));
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

// A front end draws only what changed since the screen was shown: each change that alters the
// picture or its surround leaves a change, and cursor moves and colours set leave none.
TEST(ScreenChangeShown, IsLeftByEveryChangeOfThePictureAndByNothingElse) {
    const Image dot{1, 1, {1}};
    struct Case {
        const char* what;
        std::function<void(Screen&)> prepare;
        std::function<void(Screen&)> change;
    };
    // Each prepare step gives the change something visible to alter, such as a letter to blank or
    // another background to clear with. The last cases change only the cursor or the colours for
    // later printing, or set a border that is already there.
    const Case cases[] = {
        {"print", [](Screen&) {}, [](Screen& s) { s.print("A"); }},
        {"clear in other colours", [](Screen& s) { s.setBackground(1); }, [](Screen& s) { s.clear(); }},
        {"blank rows", [](Screen& s) { s.print("A"); }, [](Screen& s) { s.blankRows(1, 1); }},
        {"scroll at the bottom row",
         [](Screen& s) {
             // Without a letter above the bottom row, the scroll would leave the picture looking
             // the same.
             s.print("A");
             s.locate(25, 1);
         },
         [](Screen& s) { s.endLine(); }},
        {"graphics mode", [](Screen& s) { s.print("A"); }, [](Screen& s) { s.setGraphicsMode(); }},
        {"text mode after graphics",
         [](Screen& s) {
             s.setGraphicsMode();
             s.print("A");
         },
         [](Screen& s) { s.setTextMode(); }},
        {"a pixel", [](Screen& s) { s.setGraphicsMode(); }, [](Screen& s) { s.setPixel(5, 5); }},
        {"a line", [](Screen& s) { s.setGraphicsMode(); }, [](Screen& s) { s.drawLine(0, 0, 9, 9); }},
        {"an image", [](Screen& s) { s.setGraphicsMode(); }, [&](Screen& s) { s.putXor(3, 3, dot); }},
        {"the border", [](Screen&) {}, [](Screen& s) { s.setBorder(4); }},
        {"a restored state", [](Screen&) {},
         [](Screen& s) {
             Screen other;
             other.print("B");
             s.restore(other.state());
         }},
        {"the cursor moved", [](Screen&) {}, [](Screen& s) { s.locate(5, 5); }},
        {"colours set", [](Screen&) {},
         [](Screen& s) {
             s.setForeground(2);
             s.setBackground(3);
         }},
        {"the same border", [](Screen& s) { s.setBorder(4); }, [](Screen& s) { s.setBorder(4); }},
        {"the cursor hidden", [](Screen&) {},
         [](Screen& s) { s.setCursorVisibility(CursorVisibility::Hidden); }},
    };
    for (const Case& c : cases) {
        auto screen = std::make_unique<Screen>();
        c.prepare(*screen);
        const auto before = std::make_unique<ScreenPixels>(renderPixels(*screen));
        const auto surround = surroundColourOf(*screen);
        // The mark has to fall between the two steps, or the drawing done in preparation would
        // count as part of the change.
        screen->markShown();
        c.change(*screen);
        const auto after = std::make_unique<ScreenPixels>(renderPixels(*screen));
        // Whether a change is due is measured from the rendered pixels and the surround colour,
        // not stated in the table. The comparison therefore fails both for a visible change that
        // goes unreported and for a report when nothing looks different.
        const bool looksOther = std::memcmp(after->data(), before->data(), sizeof(ScreenPixels)) != 0 ||
                                surroundColourOf(*screen) != surround;
        EXPECT_EQ(!screen->change().empty(), looksOther) << c.what;
    }
}

}  // namespace
}  // namespace console
