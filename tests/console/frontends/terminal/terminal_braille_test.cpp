#include "frontends/terminal/terminal_braille.h"

#include <gtest/gtest.h>

#include <vector>

#include "cell_pixels.h"

namespace console {
namespace {

using namespace cell_pixels;

char32_t brailleWithPixelsLit(const std::vector<Pixel>& pixels) {
    return brailleOfCell(withPixelsLit(pixels), cellRow, cellColumn);
}

TEST(TerminalBraille, EachDotStandsForAFourByTwoBlockOfTheCell) {
    struct Case {
        std::vector<Pixel> pixels;  // relative to the cell's top left pixel
        char32_t expected;
    };
    const std::vector<Case> cases = {
        {{}, U' '},
        {{{0, 0}}, U'\u2801'},                  // dot 1, top left
        {{{3, 1}}, U'\u2801'},                  // the far corner of the same block
        {{{4, 0}}, U'\u2808'},                  // dot 4, top right
        {{{0, 2}}, U'\u2802'},                  // dot 2
        {{{7, 5}}, U'\u2820'},                  // dot 6
        {{{1, 6}}, U'\u2840'},                  // dot 7, bottom left
        {{{7, 7}}, U'\u2880'},                  // dot 8, bottom right
        {{{0, 0}, {2, 1}, {1, 0}}, U'\u2801'},  // several pixels of one block light one dot
        {{{0, 0}, {7, 7}}, U'\u2881'},
    };
    for (const auto& [pixels, expected] : cases) {
        EXPECT_EQ(brailleWithPixelsLit(inTheCell(pixels)), expected)
            << "first pixel " << (pixels.empty() ? -1 : pixels[0].first) << ","
            << (pixels.empty() ? -1 : pixels[0].second);
    }
}

TEST(TerminalBraille, AFullCellLightsAllEightDots) {
    std::vector<Pixel> all;
    for (int16_t y = 0; y < 8; ++y)
        for (int16_t x = 0; x < 8; ++x) all.push_back({int16_t(cellLeft + x), int16_t(cellTop + y)});
    EXPECT_EQ(brailleWithPixelsLit(all), U'\u28FF');
}

TEST(TerminalBraille, PixelsOfTheNeighbouringCellsDoNotCount) {
    const std::vector<Pixel> around = {{int16_t(cellLeft - 1), cellTop},
                                       {int16_t(cellLeft + 8), cellTop},
                                       {cellLeft, int16_t(cellTop - 1)},
                                       {cellLeft, int16_t(cellTop + 8)}};
    EXPECT_EQ(brailleWithPixelsLit(around), U' ');
}

TEST(TerminalBraille, APrintedCharacterShowsInsteadOfThePixelsUnderIt) {
    Screen screen;
    screen.setGraphicsMode();
    screen.drawLine(0, 0, 15, 15);
    screen.locate(1, 1);
    screen.print("P");
    EXPECT_EQ(graphicsCellCharacter(screen, 1, 1), U'P');
    // The diagonal crosses cell 2, 2 from its top left to its bottom right: dots 1, 2, 6 and 8.
    EXPECT_EQ(graphicsCellCharacter(screen, 2, 2), U'\u28A3');
    EXPECT_EQ(graphicsCellCharacter(screen, 1, 40), U' ');
    screen.locate(4, 10);
    screen.print(std::string(1, char(2)));  // the field cursor
    EXPECT_EQ(graphicsCellCharacter(screen, 4, 10), U'\u263B');
}

TEST(TerminalBraille, WhatIsDrawnOverAPrintedBlankIsSeen) {
    Screen screen;
    screen.setGraphicsMode();
    // The plotter blanks its area by printing blanks, then draws the curve over them.
    screen.locate(5, 1);
    screen.print(std::string(80, ' '));
    screen.setPixel(16, 32);
    EXPECT_EQ(graphicsCellCharacter(screen, 5, 3), U'\u2801');
    EXPECT_EQ(graphicsCellCharacter(screen, 5, 4), U' ');
}

}  // namespace
}  // namespace console
