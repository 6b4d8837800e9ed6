/*
 * Checks how a cell's foreground and background numbers become what a terminal is told to show.
 * The number of colours a terminal reports selects a depth, and the depth decides whether the pair
 * turns into terminal colour numbers, packed RGB values, numbers helped by bold, or plain
 * reversal. The search for the nearest colour in a list is tested by itself.
 */
#include "frontends/terminal/terminal_colours.h"

#include <gtest/gtest.h>

#include <vector>

namespace console {
namespace {

// The screen numbers its colours 1 blue ... 4 red; a terminal 1 red ... 4 blue.
const int terminalNumberOfScreenColour[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// The two numberings differ by exchanging the bits worth 1 and 4, while the brightness bit worth 8
// stays: 3 becomes 6, and 9 becomes 12. Bold and reverse must stay off, since all sixteen colours
// have numbers of their own.
TEST(TerminalColours, SixteenColourTerminalsShowEachColourAsTheirOwnOfTheSameName) {
    for (std::uint8_t colour = 0; colour < 16; ++colour) {
        const TerminalCellColours shown = terminalColoursOf(colour, colour, TerminalColourDepth::Sixteen);
        EXPECT_EQ(shown.foreground, terminalNumberOfScreenColour[colour]) << int(colour);
        EXPECT_EQ(shown.background, terminalNumberOfScreenColour[colour]) << int(colour);
        EXPECT_FALSE(shown.bold || shown.reverse) << int(colour);
    }
}

// 17 is 16 + 1 and 20 is 16 + 4, so both must act as 1 and 4.
TEST(TerminalColours, OnlyTheLowFourBitsChooseAColour) {
    EXPECT_EQ(terminalColoursOf(17, 20, TerminalColourDepth::Sixteen),
              terminalColoursOf(1, 4, TerminalColourDepth::Sixteen));
}

TEST(TerminalColours, DirectColourTerminalsGetThePictureDumpsExactRgb) {
    struct Case {
        std::uint8_t colour;
        int rgb;
    };
    const std::vector<Case> cases = {{0, 0x000000}, {1, 0x0000AA},  {6, 0xAA5500}, {7, 0xAAAAAA},
                                     {9, 0x5555FF}, {14, 0xFFFF55}, {15, 0xFFFFFF}};
    for (const auto& [colour, rgb] : cases) {
        const TerminalCellColours shown = terminalColoursOf(colour, 15 - colour, TerminalColourDepth::Direct);
        EXPECT_EQ(shown.foreground, rgb) << int(colour);
        // The foreground is held to literal values and the background to the shared palette,
        // packed as red, green, blue from the high byte down. Pairing each colour with 15 minus
        // itself keeps the two different, so swapping them would fail.
        const Rgb back = palette[15 - colour];
        EXPECT_EQ(shown.background, back.red << 16 | back.green << 8 | back.blue) << int(colour);
    }
}

// Bold can brighten only the text, so a background keeps just its low three bits: 12 becomes 4,
// which the terminal numbers 1.
TEST(TerminalColours, EightColourTerminalsBrightenTextByBoldAndDarkenBackgrounds) {
    struct Case {
        std::uint8_t foreground, background;
        TerminalCellColours expected;
    };
    const std::vector<Case> cases = {
        {1, 7, {4, 7, false, false}},   // blue on white, as they are
        {9, 7, {4, 7, true, false}},    // light blue: blue made bold
        {15, 0, {7, 0, true, false}},   // bright white: white made bold
        {14, 12, {3, 1, true, false}},  // yellow on light red: the background loses its brightness
        {8, 0, {0, 0, true, false}},    // dark grey is bright black
    };
    for (const auto& [foreground, background, expected] : cases)
        EXPECT_EQ(terminalColoursOf(foreground, background, TerminalColourDepth::Eight), expected)
            << int(foreground) << " on " << int(background);
}

// -1 stands for no colour chosen, so reversal alone must carry the contrast.
TEST(TerminalColours, TerminalsWithoutColoursReverseALightBackground) {
    struct Case {
        std::uint8_t foreground, background;
        bool reversed;
    };
    const std::vector<Case> cases = {
        {1, 7, true}, {7, 1, false}, {15, 0, false}, {0, 15, true}, {4, 14, true}};
    for (const auto& [foreground, background, reversed] : cases) {
        const TerminalCellColours shown =
            terminalColoursOf(foreground, background, TerminalColourDepth::None);
        EXPECT_EQ(shown.reverse, reversed) << int(foreground) << " on " << int(background);
        EXPECT_EQ(shown.foreground, -1);
        EXPECT_EQ(shown.background, -1);
    }
}

// The last row is 100 away from both black and blue; the earlier index wins, so the order of the
// choices matters.
TEST(TerminalColours, NearestColourTakesTheSmallestDistanceAndTheFirstOfEquals) {
    const std::vector<Rgb> choices = {{0, 0, 0}, {200, 0, 0}, {0, 0, 200}, {100, 100, 100}};
    struct Case {
        Rgb colour;
        std::size_t nearest;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, 0},     {{170, 20, 0}, 1}, {{0, 10, 170}, 2},
        {{90, 110, 95}, 3}, {{0, 0, 100}, 0},  // as far from black as from blue
    };
    for (const auto& [colour, nearest] : cases)
        EXPECT_EQ(nearestColour(colour, choices), nearest)
            << int(colour.red) << "," << int(colour.green) << "," << int(colour.blue);
}

// A count between two depths takes the lower one: 15 is still Eight, and 256 is treated as
// Sixteen.
TEST(TerminalColours, DepthFollowsTheNumberOfColoursTheTerminalReports) {
    struct Case {
        int count;
        TerminalColourDepth depth;
    };
    const std::vector<Case> cases = {
        {0, TerminalColourDepth::None},        {2, TerminalColourDepth::None},
        {8, TerminalColourDepth::Eight},       {15, TerminalColourDepth::Eight},
        {16, TerminalColourDepth::Sixteen},    {256, TerminalColourDepth::Sixteen},
        {1 << 24, TerminalColourDepth::Direct}};
    for (const auto& [count, depth] : cases) EXPECT_EQ(colourDepthOf(count), depth) << count;
}

}  // namespace
}  // namespace console
