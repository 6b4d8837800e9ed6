#include "frontends/terminal/terminal_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace console {
namespace {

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

TEST(TerminalLayout, TheMessageOfATooSmallTerminalGivesBothSizes) {
    const std::vector<std::string> message = tooSmallMessage(20, 70);
    ASSERT_GE(message.size(), 2u);
    EXPECT_EQ(message[0], "This terminal is 70 x 20.");
    EXPECT_EQ(message[1], "The screen needs 80 x 25.");
}

}  // namespace
}  // namespace console
