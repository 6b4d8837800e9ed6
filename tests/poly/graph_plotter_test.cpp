#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "poly/workbench.h"
#include "support/unit_fixture.h"

namespace poly {
namespace {

class GraphPlotterTest : public testing_support::UnitFixture<Workbench> {
protected:
    void SetUp() override {
        start("");
        workbench().prepareGraphicsScreen();
        workbench().console.clearScreen();
    }

    // The interval as the homework hands it over, with its end labels.
    void plot(const std::vector<float>& coefficients, float lower, float upper, const std::string& lowerText,
              const std::string& upperText) {
        setPolynomial(coefficients);
        workbench().interval.lowerBound = lower;
        workbench().interval.upperBound = upper;
        workbench().interval.lowerText = lowerText;
        workbench().interval.upperText = upperText;
        workbench().plotGraph();
    }

    // Every screen cell and pixel of the plot area in use, to see what the plotter blanks.
    void fillPlotArea() {
        for (int16_t row = 1; row <= 20; ++row) workbench().console.printAt(row, 1, std::string(80, '#'));
    }

    bool lit(int16_t x, int16_t y) const { return screen().pixel(x, y); }

    // A horizontal tick is 3 pixels high, put by exclusive-or, so the axis pixel under it goes
    // dark; the columns where that happened.
    std::set<int16_t> horizontalTicks(int16_t tickRow, int16_t axisRow) const {
        std::set<int16_t> found;
        for (int16_t x = 0; x < 640; ++x) {
            bool tick = !lit(x, axisRow);
            for (int16_t y = tickRow; y < tickRow + 3; ++y)
                if (y != axisRow) tick = tick && lit(x, y);
            if (tick) found.insert(x);
        }
        return found;
    }

    static std::string blanks(std::size_t count) { return std::string(count, ' '); }
};

TEST_F(GraphPlotterTest, StraightLineThroughTheOrigin) {
    plot({0, 1}, -20, 20, "-20", " 20");
    EXPECT_EQ(workbench().evaluation.overflowFlag, "");
    EXPECT_EQ(workbench().plotter.intervalWidth.value(), 40);
    EXPECT_EQ(workbench().plotter.noVerticalAxis, shell::Shell::FALSE);
    EXPECT_EQ(workbench().plotter.axisColumn, 319);
    EXPECT_EQ(workbench().sampleTable.sampleMin.value(), -20);
    EXPECT_EQ(workbench().sampleTable.sampleMax.value(), 20);
    EXPECT_EQ(workbench().plotter.valueSpan.value(), 40);
    EXPECT_EQ(workbench().plotter.axisRow, 79);
    EXPECT_EQ(workbench().plotter.tickRow, 77);
    EXPECT_EQ(workbench().plotter.labelRow, 9);
    EXPECT_EQ(workbench().plotter.tickColumn, 319);
    EXPECT_EQ(workbench().plotter.labelColumn, 41);
    EXPECT_EQ(workbench().sampleTable.plotRow[0], 159);
    EXPECT_EQ(workbench().sampleTable.plotRow[319], 79);
    EXPECT_EQ(workbench().sampleTable.plotRow[639], 0);

    // Ticks every 64 pixels both ways from the axis, none on it.
    EXPECT_EQ(horizontalTicks(77, 79), (std::set<int16_t>{63, 127, 191, 255, 383, 447, 511, 575, 639}));
    EXPECT_EQ(rowText(9), blanks(6) + "-16" + blanks(5) + "-12" + blanks(5) + "-8" + blanks(6) + "-4" +
                              blanks(12) + " 4" + blanks(6) + " 8" + blanks(6) + " 12" + blanks(5) + " 16" +
                              blanks(5) + " 20 ");

    // Vertical ticks darken the axis pixel under them; where no label covers them, their
    // other two pixels stand right of the axis.
    std::set<int16_t> darkOnAxis;
    for (int16_t y = 0; y < 160; ++y)
        if (!lit(319, y)) darkOnAxis.insert(y);
    EXPECT_EQ(darkOnAxis, (std::set<int16_t>{15, 31, 47, 63, 95, 111, 127, 143, 159}));
    for (int16_t y : {31, 63, 95, 127, 159}) {
        EXPECT_TRUE(lit(320, y) && lit(321, y)) << y;
        EXPECT_FALSE(lit(322, y)) << y;
    }
    EXPECT_EQ(rowText(6), blanks(40) + " 8" + blanks(38));
    EXPECT_EQ(rowText(2), blanks(40) + " 16" + blanks(37));
    EXPECT_EQ(rowText(14), blanks(40) + "-8" + blanks(38));
    EXPECT_EQ(rowText(18), blanks(40) + "-16" + blanks(37));
    for (int16_t row : {1, 3, 4, 5, 7, 8, 10, 11, 12, 13, 15, 16, 17, 19, 20})
        EXPECT_EQ(rowText(row), blanks(80)) << row;

    // The curve, one point per column, drawn last.
    for (int16_t x : {0, 100, 319, 500, 639})
        EXPECT_TRUE(lit(x, workbench().sampleTable.plotRow[std::size_t(x)])) << x;
}

TEST_F(GraphPlotterTest, ParabolaAboveTheAxisWithoutVerticalAxis) {
    plot({1, 0, 1}, 1, 3, "1", " 3");
    EXPECT_EQ(workbench().evaluation.overflowFlag, "");
    EXPECT_EQ(workbench().plotter.noVerticalAxis, shell::Shell::TRUE);
    EXPECT_EQ(workbench().plotter.axisColumn, 320);
    EXPECT_EQ(workbench().sampleTable.sampleMin.value(), 2);
    EXPECT_EQ(workbench().sampleTable.sampleMax.value(), 10);
    EXPECT_EQ(workbench().plotter.valueSpan.value(), 10);
    EXPECT_EQ(workbench().plotter.axisRow, 159);
    EXPECT_EQ(workbench().plotter.tickRow, 157);
    EXPECT_EQ(workbench().plotter.labelRow, 19);
    EXPECT_EQ(workbench().plotter.tickColumn, 320);
    EXPECT_EQ(workbench().plotter.labelColumn, 42);
    EXPECT_EQ(workbench().sampleTable.plotRow[0], 127);
    EXPECT_EQ(workbench().sampleTable.plotRow[639], 0);

    // At column 320 the lowest vertical tick lights the axis pixel again; the rest are
    // plain ticks standing on the axis.
    EXPECT_EQ(horizontalTicks(157, 159), (std::set<int16_t>{0, 64, 128, 192, 256, 384, 448, 512, 576, 639}));
    EXPECT_TRUE(lit(320, 157) && lit(320, 158) && lit(320, 159));
    EXPECT_EQ(rowText(19),
              "1     "
              " 1.2    "
              " 1.4    "
              " 1.6    "
              " 1.8    "
              " 2      "
              " 2.2    "
              " 2.4    "
              " 2.6    "
              " 2.8    "
              " 3");

    // No axis line: only the ticks, three pixels wide from column 320 (and the curve).
    const auto& plotRow = workbench().sampleTable.plotRow;
    for (int16_t y = 0; y < 159; ++y) {
        if (std::count(plotRow.begin() + 319, plotRow.begin() + 324, y) > 0) continue;
        const bool tick = y % 16 == 0 && y <= 144;
        EXPECT_EQ(lit(320, y) && lit(321, y) && lit(322, y), tick) << y;
        EXPECT_FALSE(lit(319, y) || lit(323, y)) << y;
    }
    EXPECT_FALSE(lit(321, 159) || lit(322, 159)) << "the lowest tick on the axis darkens it";
    EXPECT_TRUE(lit(319, 159) && lit(323, 159));
    EXPECT_EQ(rowText(16), blanks(41) + " 2" + blanks(37));
    EXPECT_EQ(rowText(12), blanks(41) + " 4" + blanks(37));
    EXPECT_EQ(rowText(8), blanks(41) + " 6" + blanks(37));
    EXPECT_EQ(rowText(4), blanks(41) + " 8" + blanks(37));
    EXPECT_EQ(rowText(1), blanks(41) + " 10" + blanks(36));
    EXPECT_TRUE(lit(0, 127));
    EXPECT_TRUE(lit(639, 0));
}

TEST_F(GraphPlotterTest, SamplesTakeProductQuotientSumInThatOrder) {
    const float lower = -0.3f, upper = 0.7f;
    plot({0, 1}, lower, upper, "-.3", " .7");
    const float width = upper - lower;
    int orderMatters = 0;
    for (int i = 0; i < 640; ++i) {
        const float expected = float(i) * width / 639.0f + lower;
        orderMatters += expected != float(i) * (width / 639.0f) + lower;
        ASSERT_EQ(workbench().sampleTable.sample[std::size_t(i)].value(), expected) << i;
    }
    EXPECT_GT(orderMatters, 0) << "this interval tells the two orders apart";
    EXPECT_EQ(workbench().sampleTable.sample[0].value(), lower);
    EXPECT_EQ(workbench().sampleTable.sample[639].value(), lower + width);
}

TEST_F(GraphPlotterTest, RightEndLabelOnlyWhenShorterThanSixCharacters) {
    struct Case {
        float upper;
        const char* upperText;
        std::string rowEnd;  // columns 71 to 80 of the label row
    };
    const Case cases[] = {
        {1234, " 1234", " 1110 1234"},    // the ninth label " 1110.7" is partly covered
        {12345, " 12345", " 11110.6  "},  // six characters: nothing at the right end
        {99, " 99", " 89.2   99"},
    };
    for (const auto& c : cases) {
        plot({0, 1}, 1, c.upper, "1", c.upperText);
        ASSERT_EQ(workbench().plotter.labelRow, 19) << c.upper;
        EXPECT_EQ(rowText(19).substr(70), c.rowEnd) << c.upper;
    }
}

TEST_F(GraphPlotterTest, AHorizontalLabelInExponentFormKeepsItsExponentInItsField) {
    struct Case {
        float lower, upper;
        const char* lowerText;
        const char* upperText;
        std::string labels;  // the lower end and the first four labels: columns 1 to 38
    };
    const Case cases[] = {
        // Labels of .01234567 to .04938268; the lower end 0 and the fixed forms as they were.
        {0, 0.1234567F, "0", " .1234567", "0      1.2E-02 2.5E-02 3.7E-02 4.9E-02"},
        {12345678.0F, 23456789.0F, "1.234568E+07", " 2.345679E+07", "1E+07  1.3E+07 1.5E+07 1.6E+07 1.7E+07"},
        {-23456789.0F, -12345678.0F, "-2.345679E+07", "-1.234568E+07",
         "-2E+07-2.2E+07-2.1E+07-2E+07  -1.9E+07"},
        {1, 3, "1", " 3", "1      1.2     1.4     1.6     1.8    "},
        {-1234.5F, -1000, "-1234.5", "-1000", "-1234.-1211.05-1187.6 -1164.15-1140.7 "},
    };
    for (const auto& c : cases) {
        plot({0, 1}, c.lower, c.upper, c.lowerText, c.upperText);
        const int16_t row = workbench().plotter.labelRow;
        EXPECT_EQ(rowText(row).substr(0, 38), c.labels) << c.lowerText;
    }
}

TEST_F(GraphPlotterTest, IntervalEndingAtZeroPutsTheAxisAtItsEnd) {
    struct Case {
        float lower, upper;
        const char *lowerText, *upperText;
        int16_t axisColumn, tickColumn, labelColumn;
        std::string labelRow;
    };
    const Case cases[] = {
        {-20, 0, "-20", " 0", 639, 637, 72,
         "-20   -18     -16     -14     -12     -10     -8      -6      -4      -2       0"},
        {0, 20, "0", " 20", 0, 0, 2,
         "0      2       4       6       8       10      12      14      16      18     20"},
    };
    for (const auto& c : cases) {
        plot({0, 1}, c.lower, c.upper, c.lowerText, c.upperText);
        EXPECT_EQ(workbench().evaluation.overflowFlag, "") << c.lower;
        EXPECT_EQ(workbench().plotter.noVerticalAxis, shell::Shell::FALSE) << c.lower;
        EXPECT_EQ(workbench().plotter.axisColumn, c.axisColumn) << c.lower;
        EXPECT_EQ(workbench().plotter.tickColumn, c.tickColumn) << c.lower;
        EXPECT_EQ(workbench().plotter.labelColumn, c.labelColumn) << c.lower;
        // The non-straddling ticks, every 64 pixels from the left and at the right end; the
        // one on the vertical axis is mixed up with the vertical scale's ticks there.
        std::set<int16_t> ticks{0, 64, 128, 192, 256, 320, 384, 448, 512, 576, 639};
        ticks.erase(c.axisColumn);
        EXPECT_EQ(horizontalTicks(workbench().plotter.tickRow, workbench().plotter.axisRow), ticks)
            << c.lower;
        EXPECT_EQ(rowText(workbench().plotter.labelRow), c.labelRow) << c.lower;
        for (int16_t y : {50, 100, 130}) EXPECT_TRUE(lit(c.axisColumn, y)) << c.lower << " " << y;
    }
}

TEST_F(GraphPlotterTest, AllSamplesNegativeHangFromTheTopAxis) {
    plot({-1, 0, -1}, 1, 3, "1", " 3");
    EXPECT_EQ(workbench().evaluation.overflowFlag, "");
    EXPECT_EQ(workbench().plotter.valueSpan.value(), 10);
    EXPECT_EQ(workbench().plotter.axisRow, 0);
    EXPECT_EQ(workbench().plotter.tickRow, 0);
    EXPECT_EQ(workbench().plotter.labelRow, 2);
    // At column 320 the top vertical tick lights the axis pixel again.
    EXPECT_EQ(horizontalTicks(0, 0), (std::set<int16_t>{0, 64, 128, 192, 256, 384, 448, 512, 576, 639}));
    EXPECT_TRUE(lit(320, 0) && lit(320, 1) && lit(320, 2));
    EXPECT_EQ(rowText(2).substr(0, 14), "1      1.2    ");
    const std::pair<int16_t, const char*> labels[] = {
        {4, "-2"}, {8, "-4"}, {12, "-6"}, {16, "-8"}, {20, "-10"}};
    for (const auto& [row, text] : labels)
        EXPECT_EQ(rowText(row), blanks(41) + text + blanks(39 - std::string(text).size())) << row;
    EXPECT_EQ(workbench().sampleTable.plotRow[0], 31);
    EXPECT_EQ(workbench().sampleTable.plotRow[639], 159);
}

TEST_F(GraphPlotterTest, TheHorizontalLabelsStandOnTheRowThatTheAxisRowGives) {
    // P(x) = x over [b - 159, b]: the value span is 159, so the axis is on pixel row b.
    struct Case {
        float upper;
        int16_t tickRow, labelRow;
        const char* label;  // one of the labels on that row
    };
    const Case cases[] = {
        // Ticks hang below an axis above pixel row 20, labels on row axisRow / 8 + .4 + 2.
        {0, 0, 2, "-143.1"},
        {4, 4, 2, "-15.9"},
        {5, 5, 3, "-15.9"},
        {12, 12, 3, "-15.9"},
        {13, 13, 4, "-15.9"},
        {19, 19, 4, "-15.9"},
        // From row 20 ticks stand on the axis and labels on the text row just above it.
        {20, 18, 2, "-15.9"},
        {21, 19, 2, "-15.9"},
        {24, 22, 2, "-15.9"},
        {100, 98, 12, " 15.9"},
        {152, 150, 18, " 15.9"},
        {158, 156, 19, " 15.9"},
    };
    for (const Case& c : cases) {
        plot({0, 1}, c.upper - 159, c.upper, "-", " ");
        ASSERT_EQ(workbench().plotter.axisRow, int16_t(c.upper)) << c.upper;
        EXPECT_EQ(workbench().plotter.tickRow, c.tickRow) << c.upper;
        EXPECT_EQ(workbench().plotter.labelRow, c.labelRow) << c.upper;
        EXPECT_NE(rowText(c.labelRow).find(c.label), std::string::npos)
            << c.upper << ": " << rowText(c.labelRow);
    }
}

TEST_F(GraphPlotterTest, AVerticalTickFallsOnTheTopRowWhenTheAxisIsAMultipleOf16Below) {
    // P(x) = x over [-95, 64]: axis row 64, axis column 381, ticks above it at 48, 32, 16, 0.
    plot({0, 1}, -95, 64, "-95", " 64");
    ASSERT_EQ(workbench().plotter.axisRow, 64);
    ASSERT_EQ(workbench().plotter.tickColumn, 381);
    for (int16_t y : {48, 32, 16, 0}) {
        EXPECT_FALSE(lit(381, y)) << "the tick darkens the axis at " << y;
        EXPECT_TRUE(lit(382, y) && lit(383, y)) << y;
    }
}

TEST_F(GraphPlotterTest, ALeftLabelWithinTheFirstEightPixelsStartsInColumn1) {
    // The fourth tick left of the axis falls on pixel 0 or 3, text column 0, raised to 1.
    struct Case {
        float lower, upper;
        int16_t axisColumn, lastTick;
    };
    const Case cases[] = {
        {-256, 383, 256, 0},
        {-259, 380, 259, 3},
    };
    for (const Case& c : cases) {
        plot({0, 1}, c.lower, c.upper, "-", " ");
        ASSERT_EQ(workbench().plotter.axisColumn, c.axisColumn) << c.lower;
        ASSERT_EQ(workbench().plotter.labelRow, 11) << c.lower;
        EXPECT_EQ(*horizontalTicks(workbench().plotter.tickRow, workbench().plotter.axisRow).begin(),
                  c.lastTick)
            << c.lower;
        EXPECT_EQ(rowText(11).substr(0, 9), "-255.6 -1") << c.lower;
    }
}

TEST_F(GraphPlotterTest, TheLowerEndsLabelIsItsFirstSixCharacters) {
    plot({0, 1}, -1234.5f, -1000, "-1234.5", "-1000");
    ASSERT_EQ(workbench().plotter.labelRow, 2);
    EXPECT_EQ(rowText(2).substr(0, 22), "-1234.-1211.05-1187.6 ");
}

TEST_F(GraphPlotterTest, LabelAboveTheAxisNearTheTopIsDroppedWhenItsRowRoundsBelowZero) {
    // axisRow - 32 = -9 rounds down to row -1 and the label is dropped; -8 gives row 0,
    // which is raised to row 1.
    struct Case {
        float lower, upper;
        int16_t axisRow;
        std::string firstRow;
    };
    const Case cases[] = {
        {-136, 23, 23, blanks(80)},
        {-135, 24, 24, blanks(68) + " 31.8" + blanks(7)},
    };
    for (const auto& c : cases) {
        plot({0, 1}, c.lower, c.upper, "-", " ");
        ASSERT_EQ(workbench().plotter.axisRow, c.axisRow) << c.lower;
        EXPECT_EQ(rowText(1), c.firstRow) << c.lower;
    }
}

TEST_F(GraphPlotterTest, AxisOnPixelRow20HasItsLabelsAboveAndTheLowestValueOnRow20) {
    // P(x) = x on [-139, 20]: valueSpan 159 and axisRow 20 * 159 / 159 = 20, the first row
    // whose ticks stand on the axis; axisColumn 139 * 639 / 159 = 558.6, so 558.
    plot({0, 1}, -139, 20, "-139", " 20");
    ASSERT_EQ(workbench().evaluation.overflowFlag, "");
    ASSERT_EQ(workbench().plotter.axisRow, 20);
    ASSERT_EQ(workbench().plotter.axisColumn, 558);
    EXPECT_EQ(workbench().plotter.tickRow, 18);
    EXPECT_EQ(workbench().plotter.labelRow, 2) << "(20 - 1) / 8 = 2.4";
    // Ticks from 558 in steps of 64: 622 to the right, 494 down to 46 to the left.
    EXPECT_EQ(horizontalTicks(18, 20), (std::set<int16_t>{46, 110, 174, 238, 302, 366, 430, 494, 622}));
    // The labels measured from 0 in steps of 15.9, at columns p / 8 (left) and p / 8 - 2.
    EXPECT_EQ(rowText(2), blanks(4) + "-127.2  -111.3  -95.4   -79.5   -63.6   -47.7   -31.8   -15.9" +
                              blanks(9) + " 15.9 ");
    EXPECT_EQ(rowText(4), blanks(80)) << "no label below the axis";
    // Labels below the axis on rows (20 + 32k) / 8 + 1: 7, 11, 15, and 19 moved to 20,
    // at column 558 / 8 + 2 = 71.
    const std::pair<int16_t, const char*> labels[] = {
        {7, "-31.8"}, {11, "-63.6"}, {15, "-95.4"}, {20, "-127.2"}};
    for (const auto& [row, text] : labels)
        EXPECT_EQ(rowText(row).substr(70), text + blanks(10 - std::string(text).size())) << row;
    EXPECT_EQ(rowText(19), blanks(80));
}

TEST_F(GraphPlotterTest, AVerticalLabelThatWouldRunPastColumn80EndsThereOnItsOwnRow) {
    // A constant below 0 puts the axis on row 0 and the labels, fifths of the constant, on
    // rows 4, 8, 12, 16 and 20, just above the polynomial. The constants are chosen so that
    // every fifth is exact.
    struct Label {
        int16_t column;
        std::string text;
    };
    struct Case {
        float lower, upper, constant;
        int16_t labelColumn;
        std::vector<Label> labels;  // rows 4, 8, 12, 16, 20
    };
    const Case cases[] = {
        // Eight characters fit; 13 from column 72 would end in column 84.
        {-20,
         0,
         -12345680,
         72,
         {{72, "-2469136"}, {72, "-4938272"}, {72, "-7407408"}, {72, "-9876544"}, {68, "-1.234568E+07"}}},
        // Nine characters from column 72 end in column 80 and stay.
        {-20,
         0,
         -617283.5f,
         72,
         {{72, "-123456.7"}, {72, "-246913.4"}, {72, "-370370.1"}, {72, "-493826.8"}, {72, "-617283.5"}}},
        // Ten would end in column 81: one column to the left.
        {-20,
         0,
         -1.234e8f,
         72,
         {{71, "-2.468E+07"},
          {71, "-4.936E+07"},
          {71, "-7.404E+07"},
          {71, "-9.872E+07"},
          {71, "-1.234E+08"}}},
        // From column 71 the same ten characters end in column 80 and stay.
        {-630,
         9,
         -1.234e8f,
         71,
         {{71, "-2.468E+07"},
          {71, "-4.936E+07"},
          {71, "-7.404E+07"},
          {71, "-9.872E+07"},
          {71, "-1.234E+08"}}},
        {-630,
         9,
         -12345680,
         71,
         {{71, "-2469136"}, {71, "-4938272"}, {71, "-7407408"}, {71, "-9876544"}, {68, "-1.234568E+07"}}},
        // Labels right of an axis that stands left of column 561 end there too.
        {-560,
         79,
         -12345680,
         72,
         {{72, "-2469136"}, {72, "-4938272"}, {72, "-7407408"}, {72, "-9876544"}, {68, "-1.234568E+07"}}},
    };
    const std::string polynomialRow = "P(X)= X + 1" + blanks(69);
    for (const auto& c : cases) {
        workbench().console.printAt(21, 1, polynomialRow);
        plot({c.constant, 0}, c.lower, c.upper, "-", " ");
        ASSERT_EQ(workbench().plotter.axisRow, 0) << c.constant;
        ASSERT_EQ(workbench().plotter.labelColumn, c.labelColumn) << c.lower;
        for (std::size_t k = 0; k < c.labels.size(); ++k) {
            const auto row = int16_t(4 * k + 4);
            const Label& label = c.labels[k];
            EXPECT_EQ(rowText(row), blanks(std::size_t(label.column - 1)) + label.text +
                                        blanks(std::size_t(81 - label.column) - label.text.size()))
                << "row " << row << ", constant " << c.constant << ", from " << c.lower;
            // Nothing runs onto the row below, the polynomial's below row 20.
            const std::string below = row < 20 ? blanks(80) : polynomialRow;
            EXPECT_EQ(rowText(int16_t(row + 1)), below) << "row " << row + 1 << ", constant " << c.constant;
        }
    }
}

TEST_F(GraphPlotterTest, AHorizontalLabelThatWouldRunPastColumn80NeverWrapsOntoTheNextRow) {
    // The axis at column 636: the first label left of it, -1.234568E+07, belongs at column
    // 71, where its last four characters would land on the next row.
    plot({-1, 0}, -123000000, 456780, "-123000000", " 456780");
    ASSERT_EQ(workbench().plotter.axisColumn, 636);
    ASSERT_EQ(workbench().plotter.labelRow, 2);
    EXPECT_EQ(rowText(2).substr(76), "E+07");
    EXPECT_EQ(rowText(3), blanks(80));
}

TEST_F(GraphPlotterTest, AllSamplesZeroIsADivisionByZeroLeavingOnlyTheBlankedArea) {
    // 0.0001 x^99 is below the smallest single all over [0.1, 0.2].
    std::vector<float> tiny(100, 0.0f);
    tiny[99] = 0.0001f;
    fillPlotArea();
    plot(tiny, 0.1f, 0.2f, ".1", " .2");
    EXPECT_EQ(workbench().sampleTable.sampleMax.value(), 0);
    EXPECT_EQ(workbench().evaluation.overflowFlag, "Y");
    EXPECT_FALSE(console::trapArmed());
    for (int16_t row = 1; row <= 20; ++row) EXPECT_EQ(rowText(row), blanks(80)) << row;
    for (int16_t y = 0; y < 160; ++y)
        for (int16_t x = 0; x < 640; ++x) ASSERT_FALSE(lit(x, y)) << x << "," << y;
}

TEST_F(GraphPlotterTest, OverflowWhileSamplingDrawsNothing) {
    std::vector<float> steep(100, 0.0f);
    steep[99] = 9;
    fillPlotArea();
    plot(steep, 1, 10, "1", " 10");
    EXPECT_EQ(workbench().evaluation.overflowFlag, "Y");
    EXPECT_FALSE(console::trapArmed());
    for (int16_t row = 1; row <= 20; ++row) EXPECT_EQ(rowText(row), blanks(80)) << row;
    for (int16_t y = 0; y < 160; ++y)
        for (int16_t x = 0; x < 640; ++x) ASSERT_FALSE(lit(x, y)) << x << "," << y;
}

TEST_F(GraphPlotterTest, OverflowWhileDrawingKeepsWhatWasDrawn) {
    // Samples up to 1.5E+38: the first vertical label is 3E+37, the second would need
    // 2 x 1.5E+38, which is beyond the range.
    plot({0, 1e38f}, 1, 1.5f, "1", " 1.5");
    EXPECT_EQ(workbench().evaluation.overflowFlag, "Y");
    EXPECT_FALSE(console::trapArmed());
    EXPECT_EQ(workbench().plotter.axisRow, 159);
    EXPECT_TRUE(lit(10, 159)) << "the axis was drawn";
    EXPECT_EQ(rowText(16), blanks(41) + " 3E+37" + blanks(33));
    EXPECT_EQ(rowText(12), blanks(80));
    EXPECT_EQ(rowText(1), blanks(80));
    EXPECT_FALSE(lit(0, 159)) << "the tick at the left end darkened the axis";
    EXPECT_FALSE(lit(639, 0)) << "no curve";
}

}  // namespace
}  // namespace poly

namespace poly {
namespace {

TEST_F(GraphPlotterTest, TinyBoundsOfOneSignHaveNoVerticalAxisThoughTheirProductUnderflows) {
    // 3E-20 × 4E-20 is below the smallest single and becomes 0; the interval still holds no 0.
    plot({0, 1}, 3e-20f, 4e-20f, "3E-20", " 4E-20");
    EXPECT_EQ(workbench().evaluation.overflowFlag, "");
    EXPECT_EQ(workbench().plotter.noVerticalAxis, shell::Shell::TRUE);
    EXPECT_EQ(workbench().plotter.axisColumn, 320);
    EXPECT_EQ(rowText(workbench().plotter.labelRow).substr(0, 6), "3E-20 ") << "the non-straddling labels";
}

}  // namespace
}  // namespace poly
