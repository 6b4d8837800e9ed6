/*
 * Checks where the 80 by 25 screen is placed in a terminal, and what is said when it does not fit.
 * Placement and message both take the lines before the columns, while the message text gives
 * columns first. The wording is pinned down for chosen sizes, and a sweep over smaller terminals
 * then checks only that the text fits.
 */
#include "frontends/terminal/terminal_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace console {
namespace {

// The spare space is halved and rounded down: 31 lines leave 6, so the top is 3, while 26 lines
// leave 1 and the top stays 0. A terminal short in just one direction does not fit, and its
// offsets are 0.
TEST(TerminalLayout, TheScreenSitsInTheMiddleOfALargerTerminal) {
    struct Case {
        int16_t lines, columns;
        bool fits;
        int16_t top, left;
    };
    const std::vector<Case> cases = {
        {25, 80, true, 0, 0},  {31, 100, true, 3, 10}, {26, 81, true, 0, 0},
        {28, 83, true, 1, 1},  {50, 80, true, 12, 0},  {25, 200, true, 0, 60},
        {24, 80, false, 0, 0}, {25, 79, false, 0, 0},  {0, 0, false, 0, 0},
    };
    for (const auto& [lines, columns, fits, top, left] : cases) {
        const TerminalPlacement placement = placementIn(lines, columns);
        EXPECT_EQ(placement.fits, fits) << columns << " x " << lines;
        EXPECT_EQ(placement.top, top) << columns << " x " << lines;
        EXPECT_EQ(placement.left, left) << columns << " x " << lines;
    }
}

// The long message is used if its wrapped lines fit the height, otherwise the short one. Its last
// sentence has 60 characters: at 60 columns the message takes 5 lines, at 59 it takes 6, so 59 x 5
// gets the short text. At 20 columns "This terminal is 20" would fit, but the line breaks earlier
// to keep "20 x 24." together.
TEST(TerminalLayout, TheMessageOfATooSmallTerminalGivesBothSizesInLinesThatFit) {
    struct Case {
        int16_t lines, columns;
        std::vector<std::string> message;
    };
    const std::vector<Case> cases = {
        {20,
         70,
         {"This terminal is 70 x 20.", "The screen needs 80 x 25.", "Please make the terminal larger,",
          "or press Ctrl+C to leave.", "A key typed meanwhile beeps, or flashes with --visible-bell."}},
        // Broken between words, a size kept whole.
        {10,
         30,
         {"This terminal is 30 x 10.", "The screen needs 80 x 25.", "Please make the terminal", "larger,",
          "or press Ctrl+C to leave.", "A key typed meanwhile beeps,", "or flashes with", "--visible-bell."}},
        {24,
         20,
         {"This terminal is", "20 x 24.", "The screen needs", "80 x 25.", "Please make the",
          "terminal larger,", "or press Ctrl+C to", "leave.", "A key typed", "meanwhile beeps, or",
          "flashes with", "--visible-bell."}},
        // Fewer lines than that take fewer words.
        {5,
         20,
         {"This terminal is", "20 x 5, the screen", "needs 80 x 25: make", "it larger or press", "Ctrl+C."}},
        {3, 40, {"This terminal is 40 x 3, the screen", "needs 80 x 25: make it larger or press", "Ctrl+C."}},
        // At the edges: a line exactly as wide as the terminal stays whole, one character more
        // breaks it; the whole message is shown on exactly as many lines as it takes.
        {5,
         60,
         {"This terminal is 60 x 5.", "The screen needs 80 x 25.", "Please make the terminal larger,",
          "or press Ctrl+C to leave.", "A key typed meanwhile beeps, or flashes with --visible-bell."}},
        {4, 60, {"This terminal is 60 x 4, the screen needs 80 x 25: make it", "larger or press Ctrl+C."}},
        {6,
         59,
         {"This terminal is 59 x 6.", "The screen needs 80 x 25.", "Please make the terminal larger,",
          "or press Ctrl+C to leave.", "A key typed meanwhile beeps, or flashes with", "--visible-bell."}},
        {5, 59, {"This terminal is 59 x 5, the screen needs 80 x 25: make it", "larger or press Ctrl+C."}},
    };
    for (const auto& [lines, columns, message] : cases)
        EXPECT_EQ(tooSmallMessage(lines, columns), message) << columns << " x " << lines;
}

// 20 by 5 is the limit because the short message fills exactly five lines there; a longer wording
// could break this.
TEST(TerminalLayout, DownTo20By5TheWholeMessageIsSeen) {
    // The bounds stop at 24 lines and 79 columns, so each size visited is too small in both
    // directions.
    for (int16_t lines = 5; lines < 25; ++lines) {
        for (int16_t columns = 20; columns < 80; ++columns) {
            const std::vector<std::string> message = tooSmallMessage(lines, columns);
            EXPECT_LE(message.size(), std::size_t(lines)) << columns << " x " << lines;
            for (const std::string& line : message)
                EXPECT_LE(line.size(), std::size_t(columns)) << columns << " x " << lines << ": " << line;
        }
    }
}

}  // namespace
}  // namespace console
