// A flat tangent: the no-convergence question before any graph, its four answers, and the
// flat tangent drawn across the graph.
#include "newton/newton_unit.h"
#include "support/homework_keys.h"
#include "support/unit_fixture.h"
#include "support/unit_texts.h"

namespace newton {
namespace {

using namespace testing_support;
using namespace testing_support::newton_texts;
using NewtonFixture = UnitFixture<NewtonUnit>;
const std::string& startingPointQuestion = newtonTexts.startingPointQuestion;

// P(X) = X^2 + 1 at 0: P' is 0 and P is 1.
const std::string flatPoint = polynomialKeys({"1", "0", "1"}) + guessKeys("0");

class NoConvergenceTest : public NewtonFixture {};

TEST_F(NoConvergenceTest, TheQuestionComesAtOnceBeforeAnyGraph) {
    struct Case {
        std::vector<std::string> coefficients;
        std::string guess;
    };
    const Case cases[] = {
        {{"1", "0", "1"}, "0"},
        // Slope below .0001 where P is above .01.
        {{"1", "0", "1"}, ".00001"},
        // Slope exactly 0 where P is not 0, though it is within .01.
        {{"1", "0", ".005"}, "0"},
        {{"1", "0", "-.005"}, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(runHomework(polynomialKeys(c.coefficients) + guessKeys(c.guess))) << c.guess;
        EXPECT_EQ(rowText(25), awaiting(noConvergenceQuestion)) << c.coefficients.back();
        EXPECT_TRUE(plotAreaDark()) << c.coefficients.back();
        EXPECT_EQ(rowText(23), blankRow);
    }
}

TEST_F(NoConvergenceTest, ASlopeAtTheLimitTakesItsStep) {
    // X^2 - 1 from .0002: P' is .0004, not below .0001, so the step is taken although P is
    // nearly -1: .0002 + .99999994 / .0004 = 2500.0002, shown with seven digits as 2500.
    EXPECT_FALSE(runHomework(polynomialKeys({"1", "0", "-1"}) + guessKeys(".0002")));
    EXPECT_EQ(rowText(23), padded(" STEP 1  APPROXIMATE ROOT IS  2500 "));
    EXPECT_EQ(rowText(25), awaiting(anotherStepQuestion));
}

TEST_F(NoConvergenceTest, ASlopeOfExactlyTheLimitOrAValueOfExactlyTheNearZeroLimitTakesItsStep) {
    // Only a slope below .0001 where P is above .01 is flat; the step is taken, and shown.
    struct Case {
        const char* what;
        std::vector<std::string> coefficients;
        std::string guess;
    };
    const Case cases[] = {
        {"P' = .0001 where P is 1", {".0001", "1"}, "0"},
        // P(.00001) = 1E-10 + .01, which rounds to .01; P' is 2E-05.
        {"P = .01 where P' is 2E-05", {"1", "0", ".01"}, ".00001"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(runHomework(polynomialKeys(c.coefficients) + guessKeys(c.guess))) << c.what;
        EXPECT_EQ(rowText(25), awaiting(anotherStepQuestion)) << c.what;
        EXPECT_EQ(rowText(23).substr(0, 29), " STEP 1  APPROXIMATE ROOT IS ") << c.what;
    }
}

TEST_F(NoConvergenceTest, EachAnswerLeadsItsOwnWay) {
    struct Case {
        std::string answer;
        bool backAtTheMenu;
        std::string row25;
        std::string row2;
    };
    const Case cases[] = {
        {"2", false, awaiting(startingPointQuestion), blankRow},
        {"3", false, padded("WHAT IS THE DEGREE OF YOUR POLYNOMIAL ?").substr(0, 76) + char(2) + "   ",
         padded(" " + newtonTexts.introFirstRow)},
        {"4", true, blankRow, blankRow},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runHomework(flatPoint + c.answer), c.backAtTheMenu) << c.answer;
        EXPECT_EQ(rowText(25), c.row25) << c.answer;
        EXPECT_EQ(rowText(2), c.row2) << c.answer;
        EXPECT_TRUE(plotAreaDark() || c.answer == "3") << c.answer << ": no graph was drawn";
    }
}

TEST_F(NoConvergenceTest, ToSeeWhyDrawsTheFlatTangentAcrossTheGraph) {
    EXPECT_FALSE(runHomework(flatPoint + "1"));
    EXPECT_EQ(unit->workbench.interval.lowerText, "-2");
    EXPECT_EQ(unit->workbench.interval.upperText, " 2");
    // (0 + 2) / 4 * 639 = 319.5, rounded away from zero.
    const int16_t column = 320;
    ASSERT_EQ(unit->guessColumn[1], column);
    // Samples from 1 to 5 put the axis on row 159; P at column 320 is just above 1,
    // so the curve there is on row floor(4 * 159 / 5) = 127.
    ASSERT_EQ(unit->workbench.plotter.axisRow, 159);
    ASSERT_EQ(curveRow(column), 127);
    EXPECT_TRUE(holdsLine(column, 159, column, 127));
    EXPECT_TRUE(holdsLine(0, 127, 639, 127));
    EXPECT_EQ(rowText(23), padded(" ABSOLUTE VALUE OF DERIVATIVE IS < .0001 AT  0 "));
    EXPECT_EQ(rowText(25), awaiting(continueQuestion));

    EXPECT_FALSE(runHomework(flatPoint + "1<Space>"));
    EXPECT_EQ(rowText(25), awaiting(otherZerosQuestion));
    EXPECT_EQ(rowText(23), padded(" ABSOLUTE VALUE OF DERIVATIVE IS < .0001 AT  0 "));
}

TEST_F(NoConvergenceTest, TheReplayStopsAtTheFlatStepAfterTheStepsBeforeIt) {
    // X^2 + 1 from 1: 1 - 2/2 = 0, where the tangent is flat.
    const std::string script = polynomialKeys({"1", "0", "1"}) + guessKeys("1");
    EXPECT_FALSE(runHomework(script));
    EXPECT_EQ(rowText(25), awaiting(noConvergenceQuestion));
    EXPECT_TRUE(plotAreaDark());

    EXPECT_FALSE(runHomework(script + "1"));
    EXPECT_EQ(rowText(23), padded(" STEP 1  APPROXIMATE ROOT IS  0 "));
    EXPECT_FALSE(runHomework(script + "1<Space>"));
    EXPECT_EQ(rowText(23), padded(" ABSOLUTE VALUE OF DERIVATIVE IS < .0001 AT  0 "));
    EXPECT_EQ(rowText(25), awaiting(continueQuestion));
    // Guesses 0 to 1: the graph runs from -.1 to 1.11; the guess 0 is in column
    // .1 / 1.21 * 639 = 52.8.
    const int16_t column = 53;
    ASSERT_EQ(unit->guessColumn[2], column);
    EXPECT_TRUE(holdsLine(0, curveRow(column), 639, curveRow(column)));
}

}  // namespace
}  // namespace newton
