// The plotter's sampling evaluates the columns together; each sample must be what the
// polynomial's own evaluation gives at that column, tiny results flushed and overflows
// trapped as there.
#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

#include "poly/workbench.h"
#include "support/unit_fixture.h"

namespace poly {
namespace {

class GraphSamplingTest : public testing_support::UnitFixture<Workbench> {
protected:
    void SetUp() override { start(""); }

    void sample(const std::vector<float>& coefficients, float lower, float upper) {
        setPolynomial(coefficients);
        workbench().interval.lowerBound = lower;
        workbench().interval.upperBound = upper;
        workbench().plotter.intervalWidth = workbench().interval.upperBound - workbench().interval.lowerBound;
        workbench().sampleInterval();
    }

    // The column's point as the plotter puts it, and the polynomial's value there.
    Single pointOf(int16_t column) {
        Workbench& bench = workbench();
        return column == 0 ? bench.interval.lowerBound
                           : Single(float(column)) * bench.plotter.intervalWidth / float(lastPlotColumn) +
                                 bench.interval.lowerBound;
    }
    Single valueAt(Single x) {
        Workbench& bench = workbench();
        bench.evaluation.evalX = x;
        bench.evaluatePolynomial();
        return bench.evaluation.pValue;
    }
};

std::vector<float> power99(float constant = 0) {
    std::vector<float> coefficients(100, 0.0F);
    coefficients[99] = 1;
    coefficients[0] = constant;
    return coefficients;
}

TEST_F(GraphSamplingTest, EachSampleIsTheColumnsOwnEvaluation) {
    struct Case {
        const char* what;
        std::vector<float> coefficients;
        float lower, upper;
    };
    std::vector<float> mixed(100);
    for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] = i % 3 == 0 ? 1.0F : -0.5F;
    const Case cases[] = {
        {"the powers near 0 fall below the smallest normal float", power99(), -1.05F, 1.05F},
        {"a tiny power beside the smallest normal constant", power99(FLT_MIN), -0.5F, 0.5F},
        {"every coefficient set", mixed, -1.05F, 1.05F},
        {"a sum that cancels to 0", {-1, 1}, -3, 3},
        {"a step beyond the range that the next one brings back", {-1e38F, 1e38F}, 1, 1.5F},
        {"a product below the smallest normal float and back", {0, 1e-30F, 0, 1e30F}, -1e-4F, 1e-4F},
    };
    for (const auto& c : cases) {
        sample(c.coefficients, c.lower, c.upper);
        ASSERT_EQ(workbench().evaluation.overflowFlag, "") << c.what;
        const auto table = workbench().sampleTable;
        Single lowest = table.sample[0], highest = table.sample[0];
        for (int16_t column = 0; column < plotColumns; ++column) {
            const Single value = valueAt(pointOf(column));
            ASSERT_EQ(table.sample[std::size_t(column)].value(), value.value())
                << c.what << ", column " << column;
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        EXPECT_EQ(table.sampleMin.value(), lowest.value()) << c.what;
        EXPECT_EQ(table.sampleMax.value(), highest.value()) << c.what;
    }
}

TEST_F(GraphSamplingTest, TinyResultsBecomeZeroInTheSamples) {
    // At column 562 of [-.5, .5], x = .3795 and x^99 is about 2E-42, a float below the
    // smallest normal one; flushed, it leaves 0, and beside FLT_MIN it leaves FLT_MIN exactly,
    // where a float sum would add to it.
    sample(power99(), -0.5F, 0.5F);
    EXPECT_EQ(workbench().sampleTable.sample[562].value(), 0.0F);
    sample(power99(FLT_MIN), -0.5F, 0.5F);
    EXPECT_EQ(workbench().sampleTable.sample[562].value(), FLT_MIN);
}

TEST_F(GraphSamplingTest, AnOverflowStopsAtItsColumnAsTheEvaluationLeavesIt) {
    // 1E+38 x - 1E+38 on [1, 3]: the product first leaves the range at x = 1.7014118; the
    // sum would bring it back, but the trap has taken it.
    sample({-1e38F, 1e38F}, 1, 3);
    EXPECT_EQ(workbench().evaluation.overflowFlag, "Y");
    const Single stoppedAt = workbench().evaluation.evalX;
    EXPECT_GT(stoppedAt.value(), 1.70141F);
    EXPECT_LT(stoppedAt.value(), 1.7046F) << "the first column past 1.70141 is within one column of it";
    EXPECT_EQ(workbench().evaluation.pValue.value(), 1e38F) << "the partial value, the highest coefficient";
    int16_t stoppedColumn = 0;
    while (pointOf(stoppedColumn) != stoppedAt) ++stoppedColumn;
    EXPECT_EQ(workbench().sampleTable.sample[std::size_t(stoppedColumn - 1)].value(),
              valueAt(pointOf(int16_t(stoppedColumn - 1))).value())
        << "the column before is sampled";
}

}  // namespace
}  // namespace poly
