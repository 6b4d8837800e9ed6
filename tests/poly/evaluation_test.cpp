#include <gtest/gtest.h>

#include <ios>
#include <memory>

#include "poly/derivative.h"
#include "poly/workbench.h"
#include "support/unit_fixture.h"

namespace poly {
namespace {

class EvaluationTest : public testing_support::UnitFixture<Workbench> {
protected:
    // A workbench with the derivative the Newton unit holds beside it.
    void SetUp() override {
        start("");
        derivative = std::make_unique<Derivative>(workbench());
    }

    std::unique_ptr<Derivative> derivative;
};

TEST_F(EvaluationTest, ValuesAndSlopes) {
    struct Case {
        std::vector<float> coefficients;
        float x, value, slope;
    };
    const Case cases[] = {
        {{5, -2, 0, 1}, 2, 9, 10},     // x^3 - 2x + 5
        {{-7, 3}, 123.5f, 363.5f, 3},  // degree 1: the slope is the same everywhere
        {{-7, 3}, -1e6f, -3000007, 3}, {{1, 0, 1}, 0, 1, 0}, {{-2, 0, 1}, 1.5f, 0.25f, 3},
    };
    for (const auto& c : cases) {
        setPolynomial(c.coefficients);
        derivative->computeDerivative();
        workbench().evaluation.evalX = c.x;
        workbench().evaluatePolynomial();
        derivative->evaluateDerivative();
        EXPECT_EQ(workbench().evaluation.pValue.value(), c.value) << c.x;
        EXPECT_EQ(derivative->dpValue.value(), c.slope) << c.x;
        EXPECT_EQ(workbench().evaluation.overflowFlag, "") << c.x;
    }
}

TEST_F(EvaluationTest, DerivativeCoefficients) {
    setPolynomial({5, -2, 0, 1});
    derivative->computeDerivative();
    EXPECT_EQ(derivative->derivCoeff[3].value(), 3);
    EXPECT_EQ(derivative->derivCoeff[2].value(), 0);
    EXPECT_EQ(derivative->derivCoeff[1].value(), -2);
}

TEST_F(EvaluationTest, EveryOperationIsRoundedToSinglePrecision) {
    // Each case rounds a product before its sum, so one rounding of the whole step (a fused
    // multiply-add) or a wider running value (double) gives another result.
    struct Case {
        const char* what;
        std::vector<float> coefficients;
        float x;
        float value;  // of P, or of P' where slope is set
        bool slope;
    };
    const Case cases[] = {
        // 4097 * 4097 = 16785409 lies halfway between the singles 16785408 and 16785410 and
        // rounds to the even one, so the sum is 0; rounded once it would be 1.
        {"x^2 - 16785408", {-16785408.0f, 0, 1}, 4097, 0, false},
        // P' = 3x^2 - 50356228: 12291 * 4097 = 50356227 rounds to the nearest multiple of 4,
        // 50356228, so the sum is 0; rounded once it would be -1.
        {"x^3 - 50356228x", {0, -50356228.0f, 0, 1}, 4097, 0, true},
        // (1 + 2^-22)(1 + 2^-23) = 1 + 3 * 2^-23 + 2^-45 loses its last term as a single,
        // so the sum is 3 * 2^-23; rounded once it would keep the 2^-45.
        {"(1 + 2^-22)x - 1", {-1, 0x1.000004p0f}, 0x1.000002p0f, 0x1.8p-22f, false},
    };
    for (const auto& c : cases) {
        setPolynomial(c.coefficients);
        derivative->computeDerivative();
        workbench().evaluation.evalX = c.x;
        if (c.slope) {
            derivative->evaluateDerivative();
            EXPECT_EQ(derivative->dpValue.value(), c.value)
                << c.what << ": " << std::hexfloat << derivative->dpValue.value();
        } else {
            workbench().evaluatePolynomial();
            EXPECT_EQ(workbench().evaluation.pValue.value(), c.value)
                << c.what << ": " << std::hexfloat << workbench().evaluation.pValue.value();
        }
        EXPECT_EQ(workbench().evaluation.overflowFlag, "") << c.what;
    }
}

TEST_F(EvaluationTest, OverflowSetsTheFlagAndIsNeverFatal) {
    std::vector<float> big(100, 0.0f);
    big[99] = 9;
    setPolynomial(big);
    derivative->computeDerivative();
    workbench().evaluation.evalX = 10;
    workbench().evaluatePolynomial();
    EXPECT_EQ(workbench().evaluation.overflowFlag, "Y");
    workbench().evaluation.overflowFlag = "";
    derivative->evaluateDerivative();
    EXPECT_EQ(workbench().evaluation.overflowFlag, "Y");
    EXPECT_FALSE(console::trapArmed()) << "the trap is disarmed on the way out";
}

TEST_F(EvaluationTest, UnderflowGivesZeroWithoutTheFlag) {
    std::vector<float> tiny(100, 0.0f);
    tiny[99] = 0.0001f;
    setPolynomial(tiny);
    workbench().evaluation.evalX = 0.1f;
    workbench().evaluatePolynomial();
    EXPECT_EQ(workbench().evaluation.pValue.value(), 0.0f);
    EXPECT_EQ(workbench().evaluation.overflowFlag, "");
}

// The ends of the range, written out: L = (2 - 2^-23) 2^126 = 1.701412E+38, the largest
// magnitude, and 2^-126, the smallest normal one.
TEST_F(EvaluationTest, AResultAtAnEndOfTheRangeIsKeptAndOneStepBeyondIsNot) {
    struct Case {
        const char* what;
        std::vector<float> coefficients;
        float x;
        float value;  // when no overflow
        bool overflows;
    };
    const Case cases[] = {
        {"x at L", {0, 1}, 0x1.fffffep126f, 0x1.fffffep126f, false},
        {"2x at L / 2", {0, 2}, 0x1.fffffep125f, 0x1.fffffep126f, false},
        {"-2x at L / 2", {0, -2}, 0x1.fffffep125f, -0x1.fffffep126f, false},
        {"x + 2^103 at L: 2^127", {0x1p103f, 1}, 0x1.fffffep126f, 0, true},
        {"2x at 2^126", {0, 2}, 0x1p126f, 0, true},
        {"-2x at 2^126", {0, -2}, 0x1p126f, 0, true},
        {".5x at 2^-125", {0, 0.5f}, 0x1p-125f, 0x1p-126f, false},
        {"-.5x at 2^-125", {0, -0.5f}, 0x1p-125f, -0x1p-126f, false},
        {"x - 2^-126 at 2^-125", {-0x1p-126f, 1}, 0x1p-125f, 0x1p-126f, false},
        // (.5 - 2^-24) 2^-125 is 2^-126 - 2^-149, the float just below 2^-126: too small for
        // the range, so 0.
        {"(.5 - 2^-24)x at 2^-125", {0, 0x1.fffffcp-2f}, 0x1p-125f, 0, false},
        {"-(.5 - 2^-24)x at 2^-125", {0, -0x1.fffffcp-2f}, 0x1p-125f, 0, false},
        {"x - 2^-126 at 2^-125 - 2^-148", {-0x1p-126f, 1}, 0x1.fffffep-126f, 0, false},
    };
    for (const auto& c : cases) {
        setPolynomial(c.coefficients);
        workbench().evaluation.overflowFlag = "";
        workbench().evaluation.evalX = c.x;
        workbench().evaluatePolynomial();
        EXPECT_EQ(workbench().evaluation.overflowFlag, c.overflows ? "Y" : "") << c.what;
        if (!c.overflows) {
            EXPECT_EQ(workbench().evaluation.pValue.value(), c.value)
                << c.what << ": " << std::hexfloat << workbench().evaluation.pValue.value();
        }
    }
}

TEST_F(EvaluationTest, AFlagAlreadySetStaysSet) {
    setPolynomial({1, 1});
    workbench().evaluation.overflowFlag = "Y";
    workbench().evaluation.evalX = 1;
    workbench().evaluatePolynomial();
    EXPECT_EQ(workbench().evaluation.pValue.value(), 2);
    EXPECT_EQ(workbench().evaluation.overflowFlag, "Y");
}

}  // namespace
}  // namespace poly
