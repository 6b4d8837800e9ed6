/*
 * Checks what a Screen reports as changed since markShown was last called. The report is a
 * ScreenChange: a range of text cells, a rectangle of pixels, or a flag for the whole picture.
 * Each test draws, marks the screen as shown, draws again and compares the report, so anything
 * drawn before the mark must not appear in it. The last tests cover how a change widens to images
 * read as characters and converts between cells and pixels.
 */
#include "core/screen_change.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/screen.h"

namespace console {
namespace {

// A screen shown once, on the text or the graphics screen, as a front end would have seen it.
Screen shownScreen(ScreenMode mode) {
    Screen screen;
    // The mode comes before the printing because entering graphics mode wipes what is on the
    // screen.
    if (mode == ScreenMode::Graphics) screen.setGraphicsMode();
    screen.locate(3, 5);
    screen.print("SHOWN");
    screen.markShown();
    return screen;
}

// In the expected change the cells are first and last row, then first and last column, counted
// from 1 with both ends included. The pixels are left, top, right and bottom, counted from 0 with
// right and bottom just outside.
struct ChangeCase {
    std::string name;
    ScreenMode mode;
    std::function<void(Screen&)> draw;
    ScreenChange expected;
};

TEST(ScreenChange, NamesWhatEachDrawingChangedSinceTheScreenWasShown) {
    // Cells are reported as one rectangle, so ABC from row 4, column 79, which ends in row 5,
    // column 1, covers both rows in full. On the graphics screen a character also reports its
    // pixels: column 71 starts at 70 * 8 = 560 and row 25 at 24 * 8 = 192.
    const ChangeCase cases[] = {
        {"nothing", ScreenMode::Text, [](Screen&) {}, {}},
        {"a typed digit",
         ScreenMode::Text,
         [](Screen& s) {
             s.locate(25, 71);
             s.print("5");
         },
         {{25, 25, 71, 71}, {}, false}},
        {"a word across two rows",
         ScreenMode::Text,
         [](Screen& s) {
             s.locate(4, 79);
             s.print("ABC");
         },
         {{4, 5, 1, 80}, {}, false}},
        {"past the bottom row's end",
         ScreenMode::Text,
         [](Screen& s) {
             s.locate(25, 80);
             s.print("XY");
         },
         {{25, 25, 80, 80}, {}, false}},
        {"blank rows",
         ScreenMode::Text,
         [](Screen& s) { s.blankRows(23, 24); },
         {{23, 24, 1, 80}, {}, false}},
        {"a digit on the graphics screen",
         ScreenMode::Graphics,
         [](Screen& s) {
             s.locate(25, 71);
             s.print("5");
         },
         {{25, 25, 71, 71}, {560, 192, 568, 200}, false}},
        {"a line",
         ScreenMode::Graphics,
         [](Screen& s) { s.drawLine(10, 20, 30, 5); },
         {{}, {10, 5, 31, 21}, false}},
        {"a pixel lit already",
         ScreenMode::Graphics,
         [](Screen& s) {
             s.setPixel(33, 17);
             s.markShown();
             s.setPixel(33, 17);
         },
         {}},
        {"an image cut at the edge",
         ScreenMode::Graphics,
         [](Screen& s) {
             // Of the 8 by 8 image only 4 columns and 2 rows lie on the screen, so the rectangle
             // ends at 640 and 200.
             s.putXor(636, 198, Image{8, 8, std::vector<std::uint8_t>(64, 1), 0});
         },
         {{}, {636, 198, 640, 200}, false}},
        {"the same border", ScreenMode::Text, [](Screen& s) { s.setBorder(0); }, {}},
        {"another border", ScreenMode::Text, [](Screen& s) { s.setBorder(1); }, ScreenChange::everything()},
        {"graphics again", ScreenMode::Graphics, [](Screen& s) { s.setGraphicsMode(); },
         ScreenChange::everything()},
        {"text while text", ScreenMode::Text, [](Screen& s) { s.setTextMode(); }, {}},
        {"a scroll", ScreenMode::Text,
         [](Screen& s) {
             s.locate(25, 1);
             s.endLine();
         },
         ScreenChange::everything()},
        {"a clear", ScreenMode::Text, [](Screen& s) { s.clear(); }, ScreenChange::everything()},
        {"a hand-over's screen", ScreenMode::Text, [](Screen& s) { s.restore(Screen().state()); },
         ScreenChange::everything()},
    };
    for (const ChangeCase& c : cases) {
        Screen screen = shownScreen(c.mode);
        c.draw(screen);
        EXPECT_EQ(screen.change(), c.expected) << c.name;
    }
}

TEST(ScreenChange, ANewScreenIsChangedWholeAndAShownOneNotAtAll) {
    Screen screen;
    EXPECT_TRUE(screen.change().whole);
    screen.markShown();
    EXPECT_TRUE(screen.change().empty());
}

// The lesson's signs are images read as their character: a pixel of one darkened changes how
// every cell under it reads, not only the cell of that pixel.
TEST(ScreenChange, ReachesAllOfAnImageReadAsACharacterThatAChangeTouches) {
    Screen screen;
    screen.setGraphicsMode();
    const Image sign{16, 8, std::vector<std::uint8_t>(128, 1), 0xF3};
    screen.putXor(100, 40, sign);
    screen.markShown();
    // This darkens one pixel inside the sign. The plain change is that pixel alone, while the
    // change as read grows to the sign's 16 by 8 pixels. Those run from x 100 to 115, which is
    // columns 13 to 15, and y 40 to 47, which is row 6.
    screen.putXor(114, 44, Image{1, 1, {1}, 0});
    EXPECT_EQ(screen.change().pixels, (PixelRect{114, 44, 115, 45}));
    EXPECT_EQ(screen.changeAsRead().pixels, (PixelRect{100, 40, 116, 48}));
    EXPECT_EQ(screen.changeAsRead().cellsReached(), (CellRange{6, 6, 13, 15}));
}

TEST(ScreenChange, AddsLaterChangesAndReachesCellsAndPixelsBothWays) {
    ScreenChange change{{2, 2, 3, 4}, {}, false};
    change.add({{}, {9, 17, 10, 25}, false});
    EXPECT_EQ(change.cells, (CellRange{2, 2, 3, 4}));
    // The pixel at x 9, y 17 to 24 lies in column 2, rows 3 and 4, and joins the cells of row 2,
    // columns 3 and 4. The other way, those cells are x 16 to 31, y 8 to 15, and the union with
    // the pixels is 9, 8, 32, 25.
    EXPECT_EQ(change.cellsReached(), (CellRange{2, 4, 2, 4}));
    EXPECT_EQ(change.pixelsReached(), (PixelRect{9, 8, 32, 25}));
    change.add(ScreenChange::everything());
    EXPECT_EQ(change.cellsReached(), (CellRange{1, textRows, 1, textColumns}));
    EXPECT_EQ(change.pixelsReached(), (PixelRect{0, 0, pixelWidth, pixelHeight}));
}

}  // namespace
}  // namespace console
