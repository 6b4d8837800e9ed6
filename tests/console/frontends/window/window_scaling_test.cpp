#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "frontends/window/window_frame.h"
#include "session/handover.h"

namespace console {
namespace {

constexpr Rgb white{0xFF, 0xFF, 0xFF};
constexpr Rgb black{0, 0, 0};

// One-pixel white lines across a black picture at these rows.
const std::vector<int> lineRows = {20, 164, 168, 192};

std::unique_ptr<ScreenPixels> linedPicture() {
    auto picture = std::make_unique<ScreenPixels>();
    picture->fill(black);
    for (const int y : lineRows)
        for (int x = 0; x < pixelWidth; ++x) (*picture)[std::size_t(y * pixelWidth + x)] = white;
    return picture;
}

// The frame's column through the middle of the picture, as brightness 0 to 1 a row.
std::vector<double> middleColumn(int16_t width, int16_t height, PixelScaling scaling) {
    const auto picture = linedPicture();
    std::vector<std::uint32_t> frame(std::size_t(width) * std::size_t(height));
    composeFrame(*picture, black, {0, 0, width, height}, width, height, frame.data(), width, scaling);
    std::vector<double> column;
    for (int y = 0; y < height; ++y)
        column.push_back(double(frame[std::size_t(y * width + width / 2)] & 0xFF) / 255);
    return column;
}

// The weight of a one-pixel line, in frame rows: its brightness summed over the rows about it.
double weightOf(const std::vector<double>& column, int line, double scale) {
    const int from = std::max(0, int((line - 0.5) * scale)),
              to = std::min(int(column.size()), int((line + 1.5) * scale) + 1);
    double sum = 0;
    for (int y = from; y < to; ++y) sum += column[std::size_t(y)];
    return sum;
}

TEST(WindowScaling, EvenScalingGivesEveryOnePixelLineTheSameWeightAndKeepsItSharp) {
    // 4.8 and 3.75 frame rows to a picture row, and a downscale; 2 times across. Linear
    // filtering keeps a line's weight within a few hundredths of a row of the scale; nearest
    // pixels miss it by up to a whole row.
    for (const int16_t height : {960, 750, 180}) {
        SCOPED_TRACE(height);
        const double scale = height / 200.0;
        const auto column = middleColumn(1280, height, PixelScaling::Even);
        for (const int line : {20, 164, 168, 192})
            EXPECT_NEAR(weightOf(column, line, scale), scale, 0.1) << line;
        if (height < 200) continue;
        // It lights no more rows than a whole factor of them and one soft row on each side.
        int lit = 0;
        for (int y = int(20 * scale) - 2; y <= int(21 * scale) + 2; ++y)
            lit += column[std::size_t(y)] > 0 ? 1 : 0;
        EXPECT_LE(lit, int(scale) + 2);
        // The middle of a line enlarged by a whole factor is fully white.
        EXPECT_DOUBLE_EQ(column[std::size_t(20.5 * scale)], 1.0);
    }
}

TEST(WindowScaling, NearestScalingKeepsSolidPixelsOfUnequalHeights) {
    const auto column = middleColumn(1280, 960, PixelScaling::Nearest);
    std::set<double> weights;
    for (const int line : {20, 164, 168, 192}) weights.insert(weightOf(column, line, 4.8));
    EXPECT_EQ(weights, (std::set<double>{4.0, 5.0}));
    for (const double brightness : column) EXPECT_TRUE(brightness == 0 || brightness == 1);
}

TEST(WindowScaling, WholeFactorsShowTheSamePictureEitherWay) {
    EXPECT_EQ(middleColumn(1280, 800, PixelScaling::Even), middleColumn(1280, 800, PixelScaling::Nearest));
}

TEST(WindowScaling, TheScalingGoesAlongAChain) {
    CarriedValues values;
    EXPECT_EQ(readPixelScaling(values), PixelScaling::Even);
    writePixelScaling(PixelScaling::Nearest, values);
    EXPECT_EQ(readPixelScaling(values), PixelScaling::Nearest);
    values[windowScalingSetting] = "blurred";
    EXPECT_THROW(readPixelScaling(values), HandoverError);
}

}  // namespace
}  // namespace console
