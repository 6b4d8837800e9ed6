/*
 * Checks the geometry of the window and the pixels put into it. The layout places a 4:3 picture
 * inside a window of a given size, the default size picks the first window for a display, and the
 * source pixel function maps shown positions back to the picture. The frame tests build on that
 * layout: they compose a frame into a buffer with padded rows and read single pixels back, for the
 * picture, the surround and the flash.
 */
#include "frontends/window/window_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/screen.h"
#include "frontends/window/window_frame.h"

namespace console {
namespace {

TEST(WindowLayout, ThePictureIsCentredAt4To3WithABorder) {
    struct LayoutCase {
        int16_t width, height;
        PictureLayout expected;
    };
    // With a border the picture may take 10/11 of the width and 15/17 of the height, as 640 of 704
    // and 480 of 544. At 1024 x 768 the height decides: 768 * 15 / 17 is 677, and 4:3 makes that
    // 903 wide. The offsets are half of what is left, rounded down: (1024 - 903) / 2 = 60 and (768
    // - 677) / 2 = 45.
    const std::vector<LayoutCase> cases = {
        // The default window: 640 x 480 with 32 pixels of border all round.
        {704, 544, {32, 32, 640, 480}},
        // Room for 1270 wide with a border, but 1280 x 960 fits without: whole steps win.
        {1920, 1080, {320, 60, 1280, 960}},
        // 1024 x 768: the height with its border allows 903 wide, 677 high.
        {1024, 768, {60, 45, 903, 677}},
        // Exactly 640 x 480: the picture fills the window.
        {640, 480, {0, 0, 640, 480}},
        // 2560 x 1440: three times 640 wide fills the height.
        {2560, 1440, {320, 0, 1920, 1440}},
        // Tall and narrow: the width decides (800 * 10 / 11 = 727).
        {800, 2000, {36, 727, 727, 545}},
        // Smaller than the picture: shrunk, still 4:3 (100 * 10 / 11 = 90).
        {100, 100, {5, 16, 90, 67}},
        // A minimised window shows nothing.
        {0, 0, {0, 0, 0, 0}},
    };
    for (const auto& [width, height, expected] : cases) {
        const PictureLayout layout = pictureLayout(width, height);
        EXPECT_EQ(layout, expected) << width << " x " << height << " gave " << layout.left << ","
                                    << layout.top << " " << layout.width << " x " << layout.height;
    }
}

TEST(WindowLayout, TheFirstWindowFitsTheDisplayInWholeSteps) {
    struct SizeCase {
        int16_t usableWidth, usableHeight;
        WindowSize expected;
    };
    // The sizes are multiples of 704 x 544 while one fits. At 600 x 400 none does, so the height
    // decides: 400 * 704 / 544 is 517 wide, and 517 * 544 / 704 is 399 high, both rounded down.
    const std::vector<SizeCase> cases = {
        {1366, 728, {704, 544}},     // a small laptop
        {1920, 1040, {704, 544}},    // twice (1408 x 1088) is too tall
        {2560, 1400, {1408, 1088}},  // twice fits
        {3840, 2100, {2112, 1632}},  // three times
        {600, 400, {517, 399}},      // too small even once: the largest bordered 4:3 that fits
    };
    for (const auto& [width, height, expected] : cases) {
        const WindowSize size = defaultWindowSize(width, height);
        EXPECT_EQ(size, expected) << width << " x " << height << " gave " << size.width << " x "
                                  << size.height;
        // Rounding must go downwards, or the window would be larger than the usable part of the
        // display.
        EXPECT_LE(size.width, width);
        EXPECT_LE(size.height, height);
    }
}

TEST(WindowLayout, EverySourcePixelIsShownInOrderAndAsEvenlyAsTheScaleAllows) {
    struct ScaleCase {
        int16_t shown, source;
    };
    for (const auto& [shown, source] : std::vector<ScaleCase>{
             {480, 200}, {960, 200}, {677, 200}, {640, 640}, {1280, 640}, {903, 640}, {2000, 200}}) {
        // Counts how many shown positions each source pixel covers.
        std::map<int16_t, int> times;
        int16_t previous = 0;
        for (int16_t position = 0; position < shown; ++position) {
            const int16_t pixel = sourcePixel(position, shown, source);
            ASSERT_GE(pixel, previous) << shown << " from " << source << " at " << position;
            // Never going back and advancing by one at most means that no source pixel is skipped
            // between two neighbouring positions.
            ASSERT_LE(pixel - previous, 1) << shown << " from " << source << " at " << position;
            previous = pixel;
            ++times[pixel];
        }
        // Together with the steps above, this shows that the walk reaches as many source pixels as
        // there are.
        EXPECT_EQ(int(times.size()), source) << shown << " from " << source;
        for (const auto& [pixel, count] : times) {
            // The count may be the scale rounded down or up and nothing else. For 677 shown from
            // 200 that is 677 / 200 = 3 or (677 + 199) / 200 = 4 times.
            EXPECT_GE(count, shown / source) << shown << " from " << source << ", pixel " << pixel;
            EXPECT_LE(count, (shown + source - 1) / source)
                << shown << " from " << source << ", pixel " << pixel;
        }
    }
}

TEST(WindowFrame, TheSurroundIsTheTextBorderColourAndBlackAroundGraphics) {
    Screen screen;
    screen.setBorder(4);
    // A frame pixel has its opacity in the top byte, then red, green and blue.
    EXPECT_EQ(framePixel(surroundColour(screen)), 0xFFAA0000u) << "red";
    screen.setBorder(9);
    EXPECT_EQ(framePixel(surroundColour(screen)), 0xFF5555FFu) << "light blue";
    // The switch comes while a light blue border has just been set, and the surround must turn
    // black all the same.
    screen.setGraphicsMode();
    EXPECT_EQ(framePixel(surroundColour(screen)), 0xFF000000u);
}

TEST(WindowFrame, AWholeStepFrameShowsEachColumnTwiceInsideTheSurround) {
    // Each picture pixel carries its own column and row, so the frame shows where it came from.
    auto picture = std::make_unique<ScreenPixels>();
    // The column needs two bytes, since it runs up to 639: red holds the low one and green the
    // high one, so 639 is 0x7F and 2. The row fits into blue.
    for (int y = 0; y < pixelHeight; ++y)
        for (int x = 0; x < pixelWidth; ++x)
            (*picture)[std::size_t(y * pixelWidth + x)] = {std::uint8_t(x & 0xFF), std::uint8_t(x >> 8),
                                                           std::uint8_t(y)};
    constexpr int16_t width = 1920, height = 1080;
    constexpr int pitch = width + 7;  // texture rows may be padded
    // Its top byte is not 0xFF, so it cannot be mistaken for an opaque composed pixel.
    constexpr std::uint32_t untouched = 0x12345678;
    std::vector<std::uint32_t> frame(std::size_t(pitch) * height, untouched);
    const Rgb surround{0xAA, 0x00, 0x00};
    composeFrame(*picture, surround, pictureLayout(width, height), width, height, frame.data(), pitch);
    // Rows are pitch apart, not width; stepping by width would drift seven pixels further off with
    // each row.
    const auto at = [&](int x, int y) { return frame[std::size_t(y) * pitch + std::size_t(x)]; };
    // Puts the column together again from red and green, the reverse of how the picture was
    // filled.
    const auto shownColumn = [&](int x, int y) {
        return int(at(x, y) >> 16 & 0xFF) | int(at(x, y) >> 8 & 0xFF) << 8;
    };
    const auto shownRow = [&](int x, int y) { return int(at(x, y) & 0xFF); };

    // The picture is 1280 x 960 at (320, 60).
    for (int x = 0; x < 640; ++x) {
        // 1280 is twice 640, so shown columns 320 and 321 both carry column 0, and 1598 and 1599
        // carry 639.
        ASSERT_EQ(shownColumn(320 + 2 * x, 500), x);
        ASSERT_EQ(shownColumn(321 + 2 * x, 500), x);
    }
    EXPECT_EQ(shownRow(700, 60), 0);
    // Row 1019 is the last of the picture, 60 + 960 - 1, and must carry the last of the 200 source
    // rows.
    EXPECT_EQ(shownRow(700, 1019), 199);
    EXPECT_EQ(at(700, 60) >> 24, 0xFFu) << "opaque";
    // One point just outside each side of the picture, then two opposite corners of the window.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {319, 500}, {1600, 500}, {700, 59}, {700, 1020}, {0, 0}, {1919, 1079}})
        EXPECT_EQ(at(x, y), framePixel(surround)) << x << "," << y;
    for (int y = 0; y < height; ++y)
        for (int x = width; x < pitch; ++x)
            ASSERT_EQ(at(x, y), untouched) << "the padding is not the frame's";
}

TEST(WindowFrame, TheFlashIsWhiteUnlessTheSurroundIsLightAlready) {
    struct Case {
        Rgb surround;
        Rgb flash;
    };
    const Rgb white{255, 255, 255}, black{0, 0, 0};
    // Full blue with some red and green still counts as dark, while the middle grey AAAAAA and
    // yellow count as light and need a black flash to be noticed.
    const Case cases[] = {{{0xAA, 0x00, 0x00}, white}, {{0x00, 0x00, 0x00}, white},
                          {{0x55, 0x55, 0xFF}, white}, {{0xAA, 0xAA, 0xAA}, black},
                          {{0xFF, 0xFF, 0x55}, black}, {{0xFF, 0xFF, 0xFF}, black}};
    for (const auto& [surround, flash] : cases)
        EXPECT_EQ(framePixel(flashColour(surround)), framePixel(flash)) << std::hex << framePixel(surround);
}

TEST(WindowFrame, TheFlashReachesInFromEveryEdgeWhereThePictureFillsTheWindow) {
    // 640 x 480 takes the picture once with no surround at all.
    constexpr int16_t width = 640, height = 480;
    constexpr int pitch = width + 3;
    ASSERT_EQ(pictureLayout(width, height), (PictureLayout{0, 0, width, height}));
    const auto picture = std::make_unique<ScreenPixels>();
    // A fill unlike both the flash and the untouched value tells the three apart.
    picture->fill({0x00, 0x00, 0xAA});
    constexpr std::uint32_t untouched = 0x12345678;
    std::vector<std::uint32_t> frame(std::size_t(pitch) * height, untouched);
    const Rgb flash{255, 255, 255};
    composeFrame(*picture, flash, pictureLayout(width, height), width, height, frame.data(), pitch);
    // The edge goes on after the frame is composed, because composing writes the picture over the
    // same pixels.
    paintFlashEdge(flash, width, height, frame.data(), pitch);
    const auto at = [&](int x, int y) { return frame[std::size_t(y) * pitch + std::size_t(x)]; };
    // Counted from zero, this is the innermost pixel the flash covers on the left and top. The
    // right and bottom mirror it from width - 1 and height - 1.
    const int deepest = flashEdgePixels - 1;
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {0, 0}, {deepest, 240}, {width - 1 - deepest, 240}, {320, deepest}, {320, height - 1 - deepest}})
        EXPECT_EQ(at(x, y), framePixel(flash)) << x << "," << y;
    // One pixel further in from each side the picture must be intact, which fixes the exact
    // thickness of the edge.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {deepest + 1, 240}, {width - 2 - deepest, 240}, {320, deepest + 1}, {320, height - 2 - deepest}})
        EXPECT_EQ(at(x, y), 0xFF0000AAu) << x << "," << y << ": the picture";
    for (int y = 0; y < height; ++y)
        for (int x = width; x < pitch; ++x)
            ASSERT_EQ(at(x, y), untouched) << "the padding is not the frame's";
}

}  // namespace
}  // namespace console
