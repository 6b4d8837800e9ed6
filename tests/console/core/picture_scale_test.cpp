// The enlargement of the screen to the shape a person sees: whole blocks first, smoothing only
// the rest of the way, and the area of the enlarged picture a change of the screen reaches.
#include "core/picture_scale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace console {
namespace {

std::uint32_t hexOf(const Rgb& colour) {
    return std::uint32_t(colour.red) << 16 | std::uint32_t(colour.green) << 8 | colour.blue;
}

TEST(PictureScale, EachSourceRowIsAWholeBlockAndOnlyTheRestIsSmoothed) {
    // Two rows, black over white, to five: each row two whole rows, the fifth shared evenly.
    const std::vector<Rgb> source = {{0, 0, 0}, {255, 255, 255}};
    const PictureScale scale(1, 2, 1, 5);
    const std::vector<Rgb> rows = scale.scaled(source.data(), {0, 0, 1, 5});
    const std::uint32_t expected[] = {0x000000, 0x000000, 0x808080, 0xFFFFFF, 0xFFFFFF};
    ASSERT_EQ(rows.size(), 5u);
    for (std::size_t y = 0; y < rows.size(); ++y) EXPECT_EQ(hexOf(rows[y]), expected[y]) << "row " << y;
}

TEST(PictureScale, ColumnsAreSmoothedAsRowsAre) {
    // Two columns, black beside white, to five; then to three, no whole factor, where the
    // middle column is shared evenly by the last two.
    const std::vector<Rgb> source = {{0, 0, 0}, {255, 255, 255}};
    struct Case {
        int toWidth;
        std::vector<std::uint32_t> expected;
    };
    const Case cases[] = {
        {5, {0x000000, 0x000000, 0x808080, 0xFFFFFF, 0xFFFFFF}},
        {3, {0x000000, 0x808080, 0xFFFFFF}},
    };
    for (const Case& c : cases) {
        const PictureScale scale(2, 1, c.toWidth, 1);
        const std::vector<Rgb> columns = scale.scaled(source.data(), {0, 0, c.toWidth, 1});
        ASSERT_EQ(columns.size(), c.expected.size());
        for (std::size_t x = 0; x < columns.size(); ++x)
            EXPECT_EQ(hexOf(columns[x]), c.expected[x]) << c.toWidth << " columns, column " << x;
    }
}

TEST(PictureScale, AnEmptyChangeReachesNothing) {
    const PictureScale scale(8, 5, 21, 13);
    const PictureArea empty[] = {{3, 2, 0, 1}, {3, 2, 1, 0}, {0, 0, 0, 0}, {7, 4, 0, 0}};
    for (const PictureArea& area : empty) {
        const PictureArea reached = scale.reached(area);
        EXPECT_EQ(reached.width * reached.height, 0)
            << area.left << "," << area.top << " " << area.width << "x" << area.height;
    }
}

TEST(PictureScale, TheScreensRowsKeepEqualShares) {
    // 200 rows to 960: four whole rows each, and the fifth of every 4.8 mixed, three quarters
    // of the row above it where it lies nearer that row.
    const ScaleAxis axis(200, 960);
    struct Case {
        int at, first, second;
        long weight;
    };
    const Case cases[] = {{0, 0, 0, 0}, {3, 0, 0, 800}, {4, 0, 1, 480}, {5, 1, 1, 160}, {959, 199, 199, 0}};
    for (const Case& c : cases) {
        const ScaledLine& line = axis.line(c.at);
        EXPECT_EQ(line.first, c.first) << "line " << c.at;
        // Where both are the same row the mix takes that row whole, whatever the weight.
        EXPECT_EQ(line.second, c.second) << "line " << c.at;
        if (c.first != c.second) {
            EXPECT_EQ(line.weight * 1920 / line.scale, c.weight) << "line " << c.at;
        }
    }
    // 640 columns to 1280: two whole columns each and nothing mixed.
    const ScaleAxis across(640, 1280);
    for (int at = 0; at < across.lines(); ++at) {
        ASSERT_EQ(across.line(at).first, at / 2) << "column " << at;
        ASSERT_EQ(across.line(at).second, at / 2) << "column " << at;
    }
}

TEST(PictureScale, AChangeOfTheSourceReachesOnlyItsArea) {
    // A small picture changed in one area at a time: the enlarged pictures before and after
    // differ only inside the area reached, and on each of its four edges.
    const int width = 8, height = 5, toWidth = 21, toHeight = 13;
    std::vector<Rgb> before(std::size_t(width * height));
    for (std::size_t i = 0; i < before.size(); ++i)
        before[i] = {std::uint8_t(i * 37), std::uint8_t(i * 11), 9};
    const PictureScale scale(width, height, toWidth, toHeight);
    const PictureArea whole{0, 0, toWidth, toHeight};
    const PictureArea changes[] = {{0, 0, 1, 1}, {3, 2, 1, 1}, {7, 4, 1, 1}, {2, 1, 4, 3}, {0, 0, 8, 5}};
    for (const PictureArea& change : changes) {
        std::vector<Rgb> after = before;
        for (int y = change.top; y < change.top + change.height; ++y)
            for (int x = change.left; x < change.left + change.width; ++x)
                after[std::size_t(y * width + x)] = {255, 255, 255};
        const std::vector<Rgb> a = scale.scaled(before.data(), whole), b = scale.scaled(after.data(), whole);
        const PictureArea reached = scale.reached(change);
        bool left = false, right = false, top = false, bottom = false;
        for (int y = 0; y < toHeight; ++y)
            for (int x = 0; x < toWidth; ++x) {
                const std::size_t i = std::size_t(y * toWidth + x);
                if (hexOf(a[i]) == hexOf(b[i])) continue;
                const bool inside = x >= reached.left && x < reached.left + reached.width &&
                                    y >= reached.top && y < reached.top + reached.height;
                EXPECT_TRUE(inside) << "(" << x << ", " << y << ") changed outside, source change at "
                                    << change.left << ", " << change.top;
                left = left || x == reached.left;
                right = right || x == reached.left + reached.width - 1;
                top = top || y == reached.top;
                bottom = bottom || y == reached.top + reached.height - 1;
            }
        EXPECT_TRUE(left && right && top && bottom)
            << "the area reached is wider than the change, at " << change.left << ", " << change.top;
    }
}

TEST(PictureScale, AnAreaOfTheEnlargedPictureIsThatPartOfTheWhole) {
    std::vector<Rgb> source(6 * 4);
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = {std::uint8_t(i * 10), 0, std::uint8_t(255 - i)};
    const PictureScale scale(6, 4, 15, 11);
    const std::vector<Rgb> whole = scale.scaled(source.data(), {0, 0, 15, 11});
    const PictureArea part{4, 3, 7, 5};
    const std::vector<Rgb> piece = scale.scaled(source.data(), part);
    ASSERT_EQ(piece.size(), std::size_t(part.width * part.height));
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x)
            EXPECT_EQ(hexOf(piece[std::size_t(y * part.width + x)]),
                      hexOf(whole[std::size_t((part.top + y) * 15 + part.left + x)]))
                << x << ", " << y;
}

}  // namespace
}  // namespace console
