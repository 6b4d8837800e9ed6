// Overflows of the iteration: in the evaluations of the computing phase, while graphing,
// and in the unit's own arithmetic (the step, the widening, the guess columns), each
// reported with the overflow question.
#include "newton/newton_unit.h"
#include "support/homework_keys.h"
#include "support/unit_fixture.h"
#include "support/unit_texts.h"

namespace newton {
namespace {

using namespace testing_support;
using namespace testing_support::newton_texts;
using NewtonFixture = UnitFixture<NewtonUnit>;

using console::Single;
using poly::HomeworkPoint;

std::string degree99(const std::string& constantTerm) {
    std::vector<std::string> coefficients{"1"};
    coefficients.insert(coefficients.end(), 98, "0");
    coefficients.push_back(constantTerm);
    return polynomialKeys(coefficients);
}

class OverflowTest : public NewtonFixture {
protected:
    // Runs the iteration alone on a polynomial given from the constant term up, as no
    // typed answer could give it; the point where the homework goes on is in `leftTo`.
    bool runIteration(const std::vector<float>& coefficients, const std::string& script) {
        start(script);
        unit->workbench.prepareGraphicsScreen();
        unit->console.clearScreen();
        setPolynomial(coefficients);
        return run([&] { leftTo = unit->beginIteration(); });
    }

    HomeworkPoint leftTo = HomeworkPoint::StartHomework;
};

TEST_F(OverflowTest, TypedPolynomialsThatOverflowAreReportedAndTheGuessIsAskedAgain) {
    struct Case {
        const char* what;
        std::string keys;
    };
    const Case cases[] = {
        // 9 X^8 at 10000000 is beyond the range: the derivative overflows first.
        {"derivative",
         polynomialKeys({"1", "0", "0", "0", "0", "0", "0", "0", "0", "0"}) + guessKeys("10000000")},
        // 5 X^4 at 1E+08 fits, X^5 does not.
        {"value", polynomialKeys({"1", "0", "0", "0", "0", "0"}) + guessKeys("99999999")},
        // X^99 - 1 at its root 1, graphed over -1 to 3: 3^99 overflows while sampling.
        {"sampling", degree99("-1") + guessKeys("1")},
        // X^5 from 25000000: 30 steps down to about 30000, graphed up to about 2.8E+07,
        // where P times 159 passes the range as soon as the graph is scaled.
        {"scaling", polynomialKeys({"1", "0", "0", "0", "0", "0"}) + guessKeys("25000000")},
        // .0001 X - 9999 is exactly 0 at 99990000, where adding 2 is lost in rounding: no
        // width is left to divide by.
        {"no width", polynomialKeys({".0001", "-9999"}) + guessKeys("99990000")},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(runHomework(c.keys)) << c.what;
        EXPECT_EQ(rowText(25), awaiting(overflowQuestion)) << c.what;
        EXPECT_EQ(unit->workbench.evaluation.overflowFlag, "") << c.what;
        EXPECT_TRUE(plotAreaDark()) << c.what << ": nothing was drawn before the overflow";

        EXPECT_FALSE(runHomework(c.keys + "<Space>")) << c.what;
        EXPECT_EQ(rowText(25), padded(guessQuestion).substr(0, 70) + char(2) + std::string(9, ' ')) << c.what;
        EXPECT_FALSE(runHomework(c.keys + "E")) << c.what;
        EXPECT_EQ(rowText(25), awaiting(anotherPolynomialQuestion)) << c.what;
    }
}

TEST_F(OverflowTest, TheUnitsOwnArithmeticIsReportedAsAnOverflow) {
    struct Case {
        const char* what;
        std::vector<float> coefficients;  // from the constant term up
    };
    const Case cases[] = {
        // At 0: 1.5E+38 / .001 is beyond the range.
        {"step", {1.5e38F, 0.001F}},
        // From 0 one step to -1.6E+38, a root; widened by a tenth it passes -1.7E+38.
        {"widening", {1.6e38F, 1.0F}},
        // From 0 to -1.5E+38, widened to -1.65E+38 and 1.65E+37: a width beyond the range.
        {"width", {1.5e38F, 1.0F}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(runIteration(c.coefficients, "0<Enter>")) << c.what;
        EXPECT_EQ(rowText(25), awaiting(overflowQuestion)) << c.what;
        EXPECT_TRUE(plotAreaDark()) << c.what << ": nothing is graphed";

        EXPECT_TRUE(runIteration(c.coefficients, "0<Enter>E")) << c.what;
        EXPECT_EQ(leftTo, HomeworkPoint::EndOfHomework) << c.what;
        EXPECT_EQ(unit->workbench.evaluation.overflowFlag, "") << c.what;
    }
}

TEST_F(OverflowTest, AWideningThatLeavesNoWidthIsAnOverflowBeforeAnyGraph) {
    struct Case {
        float lowerBound;
        float upperBound;
        NewtonPoint next;
        std::string overflowFlag;
    };
    const Case cases[] = {
        {0.0F, 0.0F, NewtonPoint::DrawGraph, ""},
        {-1.0e8F, -1.0e8F, NewtonPoint::IterationOverflow, "Y"},  // 2 is below half a step of singles there
        {1.0e8F, 1.0e8F, NewtonPoint::IterationOverflow, "Y"},
        {1.0e30F, 1.0e30F, NewtonPoint::IterationOverflow, "Y"},
        {-1.0e38F, 1.0e38F, NewtonPoint::IterationOverflow, "Y"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(runIteration({1.0F, 1.0F}, "")) << c.lowerBound;
        unit->workbench.interval.lowerBound = c.lowerBound;
        unit->workbench.interval.upperBound = c.upperBound;
        EXPECT_EQ(unit->chooseGraphInterval(), c.next) << c.lowerBound << ".." << c.upperBound;
        EXPECT_EQ(unit->workbench.evaluation.overflowFlag, c.overflowFlag)
            << c.lowerBound << ".." << c.upperBound;
    }
}

TEST_F(OverflowTest, GuessColumnsSpreadOverTheGraphOrOverflow) {
    struct Case {
        float guess;
        float lowerBound;
        float upperBound;
        int16_t column;
        std::string overflowFlag;
    };
    const Case cases[] = {
        {-1.0F, -1.0F, 3.0F, 0, ""},   // the lower end
        {3.0F, -1.0F, 3.0F, 639, ""},  // the upper end
        {0.0F, -1.0F, 3.0F, 160, ""},  // 639 / 4 = 159.75
        {1.0F, 1.0F, 1.0F, 0, "Y"},    // no width
        {0.0F, -1.0e38F, 1.0e38F, 0, "Y"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(runIteration({1.0F, 1.0F}, "")) << c.guess;
        unit->guess[1] = c.guess;
        unit->workbench.interval.lowerBound = c.lowerBound;
        unit->workbench.interval.upperBound = c.upperBound;
        unit->guessNumber = 1;
        unit->guessColumn[1] = 0;
        unit->computeGuessColumn();
        EXPECT_EQ(unit->guessColumn[1], c.column)
            << c.guess << " in " << c.lowerBound << ".." << c.upperBound;
        EXPECT_EQ(unit->workbench.evaluation.overflowFlag, c.overflowFlag)
            << c.guess << " in " << c.lowerBound << ".." << c.upperBound;
    }
}

}  // namespace
}  // namespace newton
