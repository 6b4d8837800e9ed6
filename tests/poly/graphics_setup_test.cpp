#include <gtest/gtest.h>

#include "poly/workbench.h"
#include "support/unit_fixture.h"

namespace poly {
namespace {

class GraphicsSetupTest : public testing_support::UnitFixture<Workbench> {
protected:
    void SetUp() override {
        start("");
        workbench().console.setTextScreen();
        workbench().console.printAt(5, 5, "TEXT BEFORE");
    }

    bool lit(int16_t x, int16_t y) const { return screen().pixel(x, y); }

    int litPixels() const {
        int count = 0;
        for (int16_t y = 0; y < 200; ++y)
            for (int16_t x = 0; x < 640; ++x) count += lit(x, y);
        return count;
    }

    static bool allLit(const console::Image& image) {
        for (auto pixel : image.pixels)
            if (pixel != 1) return false;
        return !image.pixels.empty();
    }
};

TEST_F(GraphicsSetupTest, GraphicsScreenKeepsTheSixTickPixelsAndTheirImages) {
    workbench().prepareGraphicsScreen();
    EXPECT_EQ(screen().mode(), console::ScreenMode::Graphics);
    EXPECT_EQ(screen().cursorVisibility(), console::CursorVisibility::Hidden);
    EXPECT_EQ(rowText(5), std::string(80, ' ')) << "setting the graphics screen cleared the text";
    const std::pair<int16_t, int16_t> tickPixels[] = {{2, 1}, {2, 2}, {2, 3}, {4, 2}, {5, 2}, {6, 2}};
    for (auto [x, y] : tickPixels) EXPECT_TRUE(lit(x, y)) << x << "," << y;
    EXPECT_EQ(litPixels(), 6);

    EXPECT_EQ(workbench().images.xAxisTick.width, 1);
    EXPECT_EQ(workbench().images.xAxisTick.height, 3);
    EXPECT_TRUE(allLit(workbench().images.xAxisTick));
    EXPECT_EQ(workbench().images.yAxisTick.width, 3);
    EXPECT_EQ(workbench().images.yAxisTick.height, 1);
    EXPECT_TRUE(allLit(workbench().images.yAxisTick));
}

TEST_F(GraphicsSetupTest, TickImagesDarkenTheLitPixelsTheyFallOn) {
    workbench().prepareGraphicsScreen();
    workbench().console.clearScreen();
    workbench().console.drawLine(100, 50, 200, 50);
    workbench().console.putXor(150, 48, workbench().images.xAxisTick);  // standing on the line
    EXPECT_TRUE(lit(150, 48) && lit(150, 49));
    EXPECT_FALSE(lit(150, 50));
    workbench().console.putXor(99, 50, workbench().images.yAxisTick);  // one pixel before the line's start
    EXPECT_TRUE(lit(99, 50));
    EXPECT_FALSE(lit(100, 50) || lit(101, 50));
    EXPECT_TRUE(lit(102, 50));
}

TEST_F(GraphicsSetupTest, LessonScreenHasTheFrameAndTheLessOrEqualSign) {
    workbench().prepareLessonScreen();
    EXPECT_EQ(screen().mode(), console::ScreenMode::Graphics);
    EXPECT_EQ(screen().cursorVisibility(), console::CursorVisibility::Hidden);
    EXPECT_TRUE(allLit(workbench().images.xAxisTick));
    EXPECT_TRUE(allLit(workbench().images.yAxisTick));

    // The sign, as captured: its three lines' ends, its bottom line whole, nothing below.
    const auto& sign = workbench().images.lessOrEqualImage;
    ASSERT_EQ(sign.width, 8);
    ASSERT_EQ(sign.height, 8);
    auto signPixel = [&](int x, int y) { return sign.pixels[std::size_t(y * 8 + x)] == 1; };
    const std::pair<int, int> lineEnds[] = {{7, 0}, {0, 2}, {7, 5}};
    for (auto [x, y] : lineEnds) EXPECT_TRUE(signPixel(x, y)) << x << "," << y;
    for (int x = 0; x < 8; ++x) {
        EXPECT_TRUE(signPixel(x, 6)) << x;
        EXPECT_FALSE(signPixel(x, 7)) << x;
    }
    EXPECT_FALSE(signPixel(0, 0));
    EXPECT_FALSE(signPixel(0, 5));

    // The blank printed in row 1, column 1 took the sign (and the tick pixels) off the
    // screen; the frame's corner lines came after it.
    for (int16_t y = 1; y < 8; ++y)
        for (int16_t x = 1; x < 8; ++x) EXPECT_FALSE(lit(x, y)) << x << "," << y;

    // The frame, the title-bar line and the prompt box around text row 23.
    for (int16_t x : {0, 320, 639}) {
        EXPECT_TRUE(lit(x, 0) && lit(x, 20) && lit(x, 164)) << x;
        EXPECT_FALSE(lit(x, 165)) << x;
    }
    for (int16_t y : {0, 82, 164}) EXPECT_TRUE(lit(0, y) && lit(639, y)) << y;
    for (int16_t x : {4, 320, 635}) EXPECT_TRUE(lit(x, 168) && lit(x, 192)) << x;
    for (int16_t y : {168, 180, 192}) EXPECT_TRUE(lit(4, y) && lit(635, y)) << y;
    EXPECT_FALSE(lit(3, 168) || lit(636, 168) || lit(4, 193) || lit(4, 167));
    EXPECT_FALSE(lit(320, 100)) << "inside the frame it is dark";
}

}  // namespace
}  // namespace poly
