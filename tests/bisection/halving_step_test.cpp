// The halving step and the overflow question called on their own, for what a key script
// cannot reach in reasonable time or at all: the step count's ceiling and an overflow at
// a midpoint.
#include "bisection/bisection_unit.h"
#include "support/homework_keys.h"
#include "support/unit_fixture.h"
#include "support/unit_texts.h"

namespace bisection {
namespace {

using namespace testing_support;
using namespace testing_support::bisection_texts;
using BisectionFixture = UnitFixture<BisectionUnit>;

class HalvingStepTest : public BisectionFixture {
protected:
    // P(X) = X^2 - 2 on [1, 2], as the sign test leaves it.
    void onSquareMinusTwo(int16_t stepsDone) {
        startOnGraphicsScreen("");
        setPolynomial({-2, 0, 1});
        unit->leftEnd = 1;
        unit->rightEnd = 2;
        unit->leftValue = -1;
        unit->rightValue = 2;
        unit->stepCount = stepsDone;
    }
};

TEST_F(HalvingStepTest, TheStepCountStopsAtItsCeilingAndStaysReadable) {
    struct Case {
        int16_t stepsDone, stepCount;
        std::string row23;
    };
    const Case cases[] = {
        // STEP in columns 1-4, the count's blank in 5, its digits from 6, then its trailing blank.
        {998, 999, "STEP 999 A ZERO IS IN THE INTERVAL [ 1 , 1.5 ]"},
        // Digits in 6-9: the interval from column 10 covers only the trailing blank.
        {999, 1000, "STEP 1000A ZERO IS IN THE INTERVAL [ 1 , 1.5 ]"},
        {9998, 9999, "STEP 9999A ZERO IS IN THE INTERVAL [ 1 , 1.5 ]"},
        // Digits in 6-10: column 10 holds the last digit, and the interval follows it.
        {9999, 10000, "STEP 10000A ZERO IS IN THE INTERVAL [ 1 , 1.5 ]"},
        {32766, 32767, "STEP 32767A ZERO IS IN THE INTERVAL [ 1 , 1.5 ]"},
        {32767, 32767, "STEP 32767A ZERO IS IN THE INTERVAL [ 1 , 1.5 ]"},
    };
    for (const auto& c : cases) {
        onSquareMinusTwo(c.stepsDone);
        EXPECT_EQ(unit->halvingStep(), BisectionPoint::AskAnotherStep) << c.stepsDone;
        EXPECT_EQ(unit->stepCount, c.stepCount) << c.stepsDone;
        EXPECT_EQ(rowText(23), padded(c.row23)) << c.stepsDone;
    }
    // At the ceiling the halving itself goes on.
    onSquareMinusTwo(32767);
    unit->halvingStep();
    unit->halvingStep();
    EXPECT_EQ(unit->stepCount, 32767);
    EXPECT_EQ(rowText(23), padded("STEP 32767A ZERO IS IN THE INTERVAL [ 1.25 , 1.5 ]"));
}

TEST_F(HalvingStepTest, AnExactRootAtTheMidpointStopsTheHalving) {
    onSquareMinusTwo(0);
    setPolynomial({-1.5f, 1});  // P(X) = X - 1.5, 0 at the first midpoint
    EXPECT_EQ(unit->halvingStep(), BisectionPoint::RootFound);
    EXPECT_EQ(unit->leftEnd.value(), 1);
    EXPECT_EQ(unit->rightEnd.value(), 2);
    EXPECT_EQ(rowText(23), blankRow) << "the report comes with the question";
}

TEST_F(HalvingStepTest, AnOverflowAtAMidpointLeavesTheLastReport) {
    onSquareMinusTwo(0);
    setPolynomial({0, 0, 0, 0, 0, 1});  // P(X) = X^5
    EXPECT_EQ(unit->halvingStep(), BisectionPoint::AskAnotherStep);
    const std::string report = padded("STEP 1   A ZERO IS IN THE INTERVAL [ 1 , 1.5 ]");
    EXPECT_EQ(rowText(23), report);

    // (2E+08)^5 is beyond the range of a single.
    unit->leftEnd = 1e8f;
    unit->rightEnd = 3e8f;
    EXPECT_EQ(unit->halvingStep(), BisectionPoint::SubintervalOverflow);
    EXPECT_EQ(unit->workbench.evaluation.overflowFlag, "Y");
    EXPECT_EQ(unit->stepCount, 2);
    EXPECT_EQ(unit->leftEnd.value(), 1e8f);
    EXPECT_EQ(unit->rightEnd.value(), 3e8f);
    EXPECT_EQ(rowText(23), report);

    struct Case {
        std::string key;
        BisectionPoint next;
        poly::HomeworkPoint afterIteration;
    };
    for (const Case& c : {Case{" ", BisectionPoint::AskSubinterval, poly::HomeworkPoint::BackToMenu},
                          Case{"E", BisectionPoint::LeaveIteration, poly::HomeworkPoint::EndOfHomework}}) {
        startOnGraphicsScreen(c.key);
        unit->workbench.evaluation.overflowFlag = "Y";
        unit->pointAfterIteration = poly::HomeworkPoint::BackToMenu;
        EXPECT_EQ(unit->subintervalOverflow(), c.next) << c.key;
        EXPECT_EQ(unit->workbench.evaluation.overflowFlag, "") << c.key;
        EXPECT_EQ(unit->pointAfterIteration, c.afterIteration) << c.key;
    }
}

}  // namespace
}  // namespace bisection
