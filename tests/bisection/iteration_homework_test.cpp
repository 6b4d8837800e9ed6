// The bisection iteration as a student meets it: key scripts through the whole homework.
#include <cmath>
#include <optional>

#include "bisection/bisection_unit.h"
#include "support/homework_keys.h"
#include "support/unit_fixture.h"
#include "support/unit_texts.h"

namespace bisection {
namespace {

using namespace testing_support;
using namespace testing_support::bisection_texts;
using BisectionFixture = UnitFixture<BisectionUnit>;

class IterationHomeworkTest : public BisectionFixture {};

TEST_F(IterationHomeworkTest, WorkedExamplesRowForRow) {
    struct Case {
        std::string polynomial, keys, row23, row25;
        float leftEnd, rightEnd;
        int16_t steps;
    };
    const std::string anotherStep = awaiting(anotherStepQuestion, 78);
    const Case cases[] = {
        {squareMinusTwo, "1<Enter>2<Enter><Space>", "STEP 1   A ZERO IS IN THE INTERVAL [ 1 , 1.5 ]",
         anotherStep, 1, 1.5f, 1},
        {squareMinusTwo, "1<Enter>2<Enter><Space><Space>",
         "STEP 2   A ZERO IS IN THE INTERVAL [ 1.25 , 1.5 ]", anotherStep, 1.25f, 1.5f, 2},
        // 1.375 squared is below 2, so the left end moves.
        {squareMinusTwo, "1<Enter>2<Enter><Space><Space><Space>",
         "STEP 3   A ZERO IS IN THE INTERVAL [ 1.375 , 1.5 ]", anotherStep, 1.375f, 1.5f, 3},
        // Bounds typed the other way round give the same run.
        {squareMinusTwo, "2<Enter>1<Enter><Space>", "STEP 1   A ZERO IS IN THE INTERVAL [ 1 , 1.5 ]",
         anotherStep, 1, 1.5f, 1},
        // The right end moves when P at the midpoint has the sign of P at the right end.
        {squareMinusTwo, "-2<Enter>-1<Enter><Space>", "STEP 1   A ZERO IS IN THE INTERVAL [-1.5 ,-1 ]",
         anotherStep, -1.5f, -1, 1},
        {xMinusOne, "0<Enter>2<Enter><Space>", "STEP 1  .  YOUR ROOT IS  1", awaiting(otherZerosQuestion, 78),
         0, 2, 1},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(runHomework(c.polynomial + "Y" + c.keys)) << c.keys;
        EXPECT_EQ(rowText(23), padded(c.row23)) << c.keys;
        EXPECT_EQ(rowText(25), c.row25) << c.keys;
        EXPECT_EQ(unit->leftEnd.value(), c.leftEnd) << c.keys;
        EXPECT_EQ(unit->rightEnd.value(), c.rightEnd) << c.keys;
        EXPECT_EQ(unit->stepCount, c.steps) << c.keys;
        EXPECT_EQ(scripted->beeps(), 0) << c.keys;
    }
}

TEST_F(IterationHomeworkTest, TheSubintervalIsGraphedBeforeTheFirstStep) {
    // P(X) = X^2 - 2 on [1, 2] runs from -1 to 2: the axis lies two thirds of the way down.
    EXPECT_FALSE(runHomework(squareMinusTwo + "Y2<Enter>1<Enter><Space>"));
    EXPECT_EQ(unit->workbench.interval.lowerBound.value(), 1);
    EXPECT_EQ(unit->workbench.interval.upperBound.value(), 2);
    EXPECT_EQ(unit->workbench.interval.lowerText, "1");
    EXPECT_EQ(unit->workbench.interval.upperText, " 2");
    // P runs from -1 at the left end to 2 at the right: the axis two thirds of the way
    // down, the curve from the bottom left corner to the top right one.
    EXPECT_EQ(unit->workbench.plotter.axisRow, 106);
    EXPECT_TRUE(lit(0, 159) && lit(639, 0));
    EXPECT_EQ(rowText(22).substr(0, 11), "P(X)= X - 2");
    EXPECT_EQ(unit->leftValue.value(), -1);
    EXPECT_EQ(unit->rightValue.value(), 2);
}

TEST_F(IterationHomeworkTest, EqualBoundsAreAnEmptyIntervalAskedAgain) {
    const std::pair<std::string, std::string> bounds[] = {{"1", "1"}, {"0", "-0"}, {"2", "2.0"}, {"-", "."}};
    for (const auto& [lower, upper] : bounds) {
        const std::string toNotice = squareMinusTwo + "Y" + lower + "<Enter>" + upper + "<Enter>";
        EXPECT_FALSE(runHomework(toNotice));
        EXPECT_EQ(rowText(25), awaiting(emptyIntervalNotice, 78)) << lower << " " << upper;
        EXPECT_FALSE(runHomework(toNotice + "<Space>"));
        EXPECT_EQ(rowText(25), awaiting(lowerSubintervalQuestion, 71)) << lower << " " << upper;
        EXPECT_FALSE(runHomework(toNotice + "<Space>1<Enter>"));
        EXPECT_EQ(rowText(25), awaiting(upperSubintervalQuestion, 71)) << lower << " " << upper;
        EXPECT_TRUE(plotAreaDark());
    }
}

TEST_F(IterationHomeworkTest, TheConfirmationLineShowsTheBoundsAscending) {
    struct Case {
        std::string lower, upper, shown;
        float lowerBound, upperBound;
    };
    const Case cases[] = {
        {"2", "1", "[1, 2]", 1, 2},
        {"-1", "-2", "[-2,-1]", -2, -1},
        {"-.5", "2", "[-.5, 2]", -.5f, 2},
        {"1.5", "0", "[0, 1.5]", 0, 1.5f},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(runHomework(squareMinusTwo + "Y" + c.lower + "<Enter>" + c.upper + "<Enter>"));
        EXPECT_EQ(rowText(25), awaiting("INTERVAL IS " + c.shown + intervalKeepOrChange, 78))
            << c.lower << " " << c.upper;
        EXPECT_EQ(unit->workbench.interval.lowerBound.value(), c.lowerBound) << c.lower;
        EXPECT_EQ(unit->workbench.interval.upperBound.value(), c.upperBound) << c.lower;
        EXPECT_EQ(unit->leftEnd.value(), c.lowerBound) << c.lower;
        EXPECT_EQ(unit->rightEnd.value(), c.upperBound) << c.lower;
    }
}

TEST_F(IterationHomeworkTest, OneAtTheConfirmationAsksBothBoundsAgainWithoutDrawing) {
    EXPECT_FALSE(runHomework(squareMinusTwo + "Y1<Enter>2<Enter>1"));
    EXPECT_EQ(rowText(25), awaiting(lowerSubintervalQuestion, 71));
    EXPECT_TRUE(plotAreaDark());
    for (int16_t row = 1; row <= 20; ++row) EXPECT_EQ(rowText(row), blankRow) << row;
    EXPECT_EQ(rowText(23), blankRow);

    EXPECT_FALSE(runHomework(squareMinusTwo + "Y1<Enter>2<Enter>1-2<Enter>-1<Enter>"));
    EXPECT_EQ(rowText(25), awaiting("INTERVAL IS [-2,-1]" + intervalKeepOrChange, 78));
}

TEST_F(IterationHomeworkTest, WithoutAStrictSignChangeTheSubintervalIsRefused) {
    struct Case {
        std::string polynomial, lower, upper;
    };
    const Case cases[] = {
        {squareMinusTwo, "2", "3"},   // both positive
        {squareMinusTwo, "-1", "1"},  // both negative
        {xMinusOne, "1", "2"},        // P is 0 at the left end
        {xMinusOne, "0", "1"},        // P is 0 at the right end
        {xMinusOne, "1", "0"},        // the same, typed the other way round
    };
    for (const auto& c : cases) {
        const std::string toRefusal = c.polynomial + "Y" + c.lower + "<Enter>" + c.upper + "<Enter>";
        EXPECT_FALSE(runHomework(toRefusal));
        EXPECT_EQ(rowText(25), awaiting(sameSignQuestion, 78)) << c.lower << " " << c.upper;
        EXPECT_TRUE(plotAreaDark()) << c.lower << " " << c.upper;
        EXPECT_FALSE(runHomework(toRefusal + "<Space>"));
        EXPECT_EQ(rowText(25), awaiting(lowerSubintervalQuestion, 71)) << c.lower << " " << c.upper;
        EXPECT_FALSE(runHomework(toRefusal + "E"));
        EXPECT_EQ(rowText(25), awaiting(anotherPolynomialQuestion, 78)) << c.lower << " " << c.upper;
        EXPECT_FALSE(runHomework(toRefusal + "1"));
        EXPECT_EQ(rowText(25), awaiting(sameSignQuestion, 78)) << "1 is not an answer here";
        EXPECT_EQ(scripted->beeps(), 1);
    }
}

TEST_F(IterationHomeworkTest, OverflowGivesTheSubintervalUp) {
    // A full field of 8 characters ends by itself, without Enter: -9999999, 99999999.
    struct Case {
        const char* what;
        std::string polynomial, bounds;
        std::optional<float> lastEvaluated;  // where P was evaluated last, when it is an end
    };
    const Case cases[] = {
        // The right end is never evaluated: evalX still holds the left end.
        {"left end", sixthPower, "-99999991<Enter>", -9999999},
        {"right end", sixthPower, "-1<Enter>9999999<Enter>", 9999999},
        // Both ends fit, but the plotter's scale does not.
        {"graph", fifthPower, "-1<Enter>40000000<Space>", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string toOverflow = c.polynomial + "Y" + c.bounds;
        EXPECT_FALSE(runHomework(toOverflow));
        EXPECT_EQ(rowText(25), awaiting(overflowQuestion, 78)) << c.what;
        EXPECT_EQ(unit->workbench.evaluation.overflowFlag, "") << c.what << ": cleared before the question";
        if (c.lastEvaluated) {
            EXPECT_EQ(unit->workbench.evaluation.evalX.value(), *c.lastEvaluated) << c.what;
        }
        EXPECT_EQ(rowText(23), blankRow) << c.what;
        EXPECT_EQ(scripted->beeps(), 0) << c.what;

        EXPECT_FALSE(runHomework(toOverflow + "<Space>"));
        EXPECT_EQ(rowText(25), awaiting(lowerSubintervalQuestion, 71)) << c.what;
        EXPECT_FALSE(runHomework(toOverflow + "E"));
        EXPECT_EQ(rowText(25), awaiting(anotherPolynomialQuestion, 78)) << c.what;
    }
    // A sign change found after an overflow is worked on as usual.
    EXPECT_FALSE(runHomework(fifthPower + "Y1<Enter>99999999<Space>-1<Enter>2<Enter><Space>"));
    EXPECT_EQ(rowText(23), padded("STEP 1   A ZERO IS IN THE INTERVAL [-1 , .5 ]"));
}

TEST_F(IterationHomeworkTest, AnIntervalThatCannotShrinkKeepsShowingTheSameEnds) {
    // From a width of 1, forty halvings reach below the spacing of singles near the root.
    const std::string toFortieth = squareMinusTwo + "Y1<Enter>2<Enter><Space>" + std::string(39, ' ');
    EXPECT_FALSE(runHomework(toFortieth));
    EXPECT_EQ(rowText(23), padded("STEP 40  A ZERO IS IN THE INTERVAL [ 1.414214 , 1.414214 ]"));
    const float left = unit->leftEnd.value(), right = unit->rightEnd.value();
    EXPECT_EQ(std::nextafter(left, 2.0f), right) << "neighbouring singles";
    EXPECT_LT(left * left - 2, 0);
    EXPECT_GT(right * right - 2, 0);

    EXPECT_FALSE(runHomework(toFortieth + " "));
    EXPECT_EQ(rowText(23), padded("STEP 41  A ZERO IS IN THE INTERVAL [ 1.414214 , 1.414214 ]"));
    EXPECT_EQ(unit->leftEnd.value(), left);
    EXPECT_EQ(unit->rightEnd.value(), right);
    EXPECT_EQ(unit->stepCount, 41);
}

TEST_F(IterationHomeworkTest, WaysOutOfTheIteration) {
    struct Case {
        const char* what;
        std::string keys, row23, row25;
    };
    const std::string stepOne = "STEP 1   A ZERO IS IN THE INTERVAL [ 1 , 1.5 ]";
    const std::string toStep = squareMinusTwo + "Y1<Enter>2<Enter><Space>";
    const std::string toRoot = xMinusOne + "Y0<Enter>2<Enter><Space>";
    const Case cases[] = {
        {"other zeros after a step", toStep + "1", "", awaiting(bisectionTexts.startingPointQuestion, 78)},
        {"end after a step", toStep + "E", stepOne, awaiting(anotherPolynomialQuestion, 78)},
        {"other zeros after the root", toRoot + " ", "", awaiting(bisectionTexts.startingPointQuestion, 78)},
        {"end after the root", toRoot + "E", "STEP 1  .  YOUR ROOT IS  1",
         awaiting(anotherPolynomialQuestion, 78)},
        {"M is no answer to the step question", toStep + "M", stepOne, awaiting(anotherStepQuestion, 78)},
        {"a new graph, then a new subinterval", toStep + "1N-3<Enter>3<Enter><Space>Y", "",
         awaiting(lowerSubintervalQuestion, 71)},
        {"another polynomial", toStep + "E1", "", awaiting(degreeQuestion, 77)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(runHomework(c.keys)) << c.what;
        EXPECT_EQ(rowText(23), padded(c.row23)) << c.what;
        EXPECT_EQ(rowText(25), c.row25) << c.what;
    }
    EXPECT_FALSE(runHomework(toStep + "1"));
    EXPECT_TRUE(lit(0, 159) && lit(639, 0)) << "the graph stays in view for the sign question";
    EXPECT_EQ(rowText(22).substr(0, 11), "P(X)= X - 2");

    EXPECT_FALSE(runHomework(toStep + "E1"));
    EXPECT_EQ(rowText(2),
              padded(" IN THIS UNIT YOU ARE GOING TO APPLY THE BISECTION METHOD TO FIND  ALL THE REAL"));

    const std::string secondZero = toStep + "1N-3<Enter>3<Enter><Space>Y-1<Enter>-2<Enter><Space>";
    for (const std::string& keys : {toStep + "EM", toRoot + "EM", secondZero + "EM"})
        EXPECT_TRUE(runHomework(keys)) << keys << ": back to the menu without a confirmation";
}

TEST_F(IterationHomeworkTest, EveryNewSubintervalStartsAfresh) {
    // After two steps on [1, 2], the other zero on [-2, -1] starts again at step 1.
    EXPECT_FALSE(runHomework(squareMinusTwo + "Y1<Enter>2<Enter><Space><Space>1Y-1<Enter>-2<Enter><Space>"));
    EXPECT_EQ(unit->stepCount, 1);
    EXPECT_EQ(rowText(23), padded("STEP 1   A ZERO IS IN THE INTERVAL [-1.5 ,-1 ]"));
    EXPECT_EQ(unit->workbench.interval.lowerBound.value(), -2);
    EXPECT_EQ(unit->workbench.interval.upperBound.value(), -1);
    EXPECT_EQ(unit->workbench.interval.lowerText, "-2");
    EXPECT_EQ(unit->workbench.interval.upperText, "-1");
}

}  // namespace
}  // namespace bisection
