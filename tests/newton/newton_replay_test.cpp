// The steps computed from a guess and their replay: the texts of row 23, the tangents,
// the graph interval that holds every guess.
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

// P(X) = X^2 - 4 from the guess 3: 3 - 5/6, then ever closer to 2, where P is exactly 0.
const std::string squareMinusFour = polynomialKeys({"1", "0", "-4"}) + guessKeys("3");
// P(X) = X^2 - 2 from the guess 1: it settles at the single nearest to the root of 2,
// where P is not 0, so all 30 steps are taken.
const std::string squareMinusTwo = polynomialKeys({"1", "0", "-2"}) + guessKeys("1");

class ReplayTest : public NewtonFixture {};

TEST_F(ReplayTest, EachSpaceShowsTheNextStepOnRow23) {
    struct Case {
        int spacesTyped;
        std::string row23;
        std::string row25;
    };
    const Case cases[] = {
        {0, " STEP 1  APPROXIMATE ROOT IS  2.166667 ", anotherStepQuestion},
        {1, " STEP 2  APPROXIMATE ROOT IS  2.00641 ", anotherStepQuestion},
        {2, " STEP 3  APPROXIMATE ROOT IS  2.00001 ", anotherStepQuestion},
        {3, " STEP 4  APPROXIMATE ROOT IS  2 ", anotherStepQuestion},
        {4, "YOU HAVE REACHED A ROOT AT   2 ", continueQuestion},
        {5, "YOU HAVE REACHED A ROOT AT   2 ", otherZerosQuestion},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(runHomework(squareMinusFour + spaces(c.spacesTyped))) << c.spacesTyped;
        EXPECT_EQ(rowText(23), padded(c.row23)) << c.spacesTyped;
        EXPECT_EQ(rowText(25), awaiting(c.row25)) << c.spacesTyped;
    }
}

TEST_F(ReplayTest, TangentsRunFromTheAxisToTheCurveAndBackToTheNextGuess) {
    // Guesses 3 down to 2: the graph runs from 2 - 1/10 to 3 + 1.1/10.
    EXPECT_FALSE(runHomework(squareMinusFour));
    EXPECT_FLOAT_EQ(unit->workbench.interval.lowerBound.value(), 1.9F);
    EXPECT_FLOAT_EQ(unit->workbench.interval.upperBound.value(), 3.11F);
    EXPECT_EQ(unit->workbench.interval.lowerText, "1.9");
    EXPECT_EQ(unit->workbench.interval.upperText, " 3.11");
    // (3 - 1.9) / 1.21 * 639 = 580.9; (2.1666667 - 1.9) / 1.21 * 639 = 140.8.
    const int16_t first = 581, second = 141;
    ASSERT_EQ(unit->guessColumn[1], first);
    ASSERT_EQ(unit->guessColumn[2], second);
    const int16_t axis = unit->workbench.plotter.axisRow;
    ASSERT_LT(curveRow(first), axis - 10) << "the curve stands well above the axis at the guess";
    EXPECT_TRUE(holdsLine(first, axis, first, curveRow(first)));
    EXPECT_TRUE(holdsLine(first, curveRow(first), second, axis));
    EXPECT_FALSE(holdsLine(second, axis, second, curveRow(second))) << "step 2 is not shown yet";

    EXPECT_FALSE(runHomework(squareMinusFour + "<Space>"));
    const int16_t third = unit->guessColumn[3];
    EXPECT_TRUE(holdsLine(first, curveRow(first), second, axis)) << "the earlier tangent stays";
    EXPECT_TRUE(holdsLine(second, axis, second, curveRow(second)));
    EXPECT_TRUE(holdsLine(second, curveRow(second), third, axis));
}

TEST_F(ReplayTest, GuessesFromOneToThreeAreGraphedFromPoint8To3Point22) {
    // P(X) = X - 1 from 3 reaches 1 in one step. The lower bound is widened first, and the
    // upper bound by a tenth of the widened width: 3 + 2.2 / 10.
    EXPECT_FALSE(runHomework(polynomialKeys({"1", "-1"}) + guessKeys("3")));
    EXPECT_FLOAT_EQ(unit->workbench.interval.lowerBound.value(), 0.8F);
    EXPECT_FLOAT_EQ(unit->workbench.interval.upperBound.value(), 3.22F);
    EXPECT_EQ(unit->workbench.interval.lowerText, ".8");
    EXPECT_EQ(unit->workbench.interval.upperText, " 3.22");
    // (3 - .8) / 2.42 * 639 = 580.9 and (1 - .8) / 2.42 * 639 = 52.8.
    EXPECT_EQ(unit->guessColumn[1], 581);
    EXPECT_EQ(unit->guessColumn[2], 53);
    EXPECT_EQ(rowText(23), padded(" STEP 1  APPROXIMATE ROOT IS  1 "));
}

TEST_F(ReplayTest, ThirtyStepsAreReplayedToTheOtherZerosQuestion) {
    EXPECT_FALSE(runHomework(squareMinusTwo));
    // Guesses 1 and 1.5 first, all later ones between them: 1 - .5/10 to 1.5 + .55/10.
    EXPECT_FLOAT_EQ(unit->workbench.interval.lowerBound.value(), 0.95F);
    EXPECT_FLOAT_EQ(unit->workbench.interval.upperBound.value(), 1.555F);
    EXPECT_EQ(rowText(23), padded(" STEP 1  APPROXIMATE ROOT IS  1.5 "));

    EXPECT_FALSE(runHomework(squareMinusTwo + spaces(29)));
    EXPECT_EQ(rowText(23), padded(" STEP 30  APPROXIMATE ROOT IS  1.414214 "));
    EXPECT_EQ(rowText(25), awaiting(anotherStepQuestion));
    EXPECT_NE(unit->valueAt[30], Single(0.0F)) << "no root: the steps ran out";
    for (int16_t k = 1; k <= 31; ++k) {
        EXPECT_GE(unit->guessColumn[std::size_t(k)], 0) << k;
        EXPECT_LE(unit->guessColumn[std::size_t(k)], 639) << k;
    }

    EXPECT_FALSE(runHomework(squareMinusTwo + spaces(30)));
    EXPECT_EQ(rowText(25), awaiting(otherZerosQuestion));
    EXPECT_EQ(rowText(23), padded(" STEP 30  APPROXIMATE ROOT IS  1.414214 "));
}

TEST_F(ReplayTest, AGuessTheStepCannotMoveIsGraphedOverItselfPlusMinus2) {
    // For X^2 - .49 at .7, P is -3E-08 in single precision (not 0), and the correction is
    // below half the spacing of singles near .7.
    const std::string script = polynomialKeys({"1", "0", "-.49"}) + guessKeys(".7");
    EXPECT_FALSE(runHomework(script + spaces(29)));
    EXPECT_NE(unit->valueAt[1], Single(0.0F));
    for (int16_t k = 2; k <= 31; ++k) EXPECT_EQ(unit->guess[std::size_t(k)], unit->guess[1]) << k;
    EXPECT_FLOAT_EQ(unit->workbench.interval.lowerBound.value(), -1.3F);
    EXPECT_FLOAT_EQ(unit->workbench.interval.upperBound.value(), 2.7F);
    const int16_t column = unit->guessColumn[1];
    EXPECT_TRUE(column == 319 || column == 320) << column;
    for (int16_t k = 2; k <= 31; ++k) EXPECT_EQ(unit->guessColumn[std::size_t(k)], column) << k;
    EXPECT_TRUE(holdsLine(column, unit->workbench.plotter.axisRow, column, curveRow(column)));
    EXPECT_EQ(rowText(23), padded(" STEP 30  APPROXIMATE ROOT IS  .7 "));
}

TEST_F(ReplayTest, AStartingGuessAtARootShowsOnlyTheRootMessage) {
    struct Case {
        std::vector<std::string> coefficients;
        std::string guess;
        float lowerBound;
        float upperBound;
        std::string row23;
    };
    const Case cases[] = {
        {{"1", "0", "-4"}, "2", 0.0F, 4.0F, "YOU HAVE REACHED A ROOT AT   2 "},
        {{"1", "0", "-4"}, "-2", -4.0F, 0.0F, "YOU HAVE REACHED A ROOT AT  -2 "},
        // An answer with no number in it is the guess 0.
        {{"1", "-1", "0"}, "-", -2.0F, 2.0F, "YOU HAVE REACHED A ROOT AT   0 "},
        {{"1", "-1", "0"}, ".", -2.0F, 2.0F, "YOU HAVE REACHED A ROOT AT   0 "},
        // A root where the slope is 0 too: the value is tested first, in the steps and in
        // the replay, so this is no flat tangent.
        {{"1", "0", "0"}, "0", -2.0F, 2.0F, "YOU HAVE REACHED A ROOT AT   0 "},
        {{"-1", "0", "0", "0"}, "0", -2.0F, 2.0F, "YOU HAVE REACHED A ROOT AT   0 "},
    };
    for (const Case& c : cases) {
        const std::string script = polynomialKeys(c.coefficients) + guessKeys(c.guess);
        EXPECT_FALSE(runHomework(script)) << c.guess;
        EXPECT_EQ(unit->workbench.interval.lowerBound, Single(c.lowerBound)) << c.guess;
        EXPECT_EQ(unit->workbench.interval.upperBound, Single(c.upperBound)) << c.guess;
        EXPECT_EQ(rowText(23), padded(c.row23)) << c.guess;
        EXPECT_EQ(rowText(25), awaiting(continueQuestion)) << c.guess;

        EXPECT_FALSE(runHomework(script + "<Space>")) << c.guess;
        EXPECT_EQ(rowText(25), awaiting(otherZerosQuestion)) << c.guess;
        EXPECT_EQ(rowText(23), padded(c.row23)) << "the message stays: " << c.guess;
    }
}

TEST_F(ReplayTest, AFlatTangentCloseToAZeroStillTakesTheStep) {
    // X^2 + .005 at .00001: P' is 2E-05, below .0001, but P is only .005, so the step is
    // taken, and it lands far away, near -250.
    EXPECT_FALSE(runHomework(polynomialKeys({"1", "0", ".005"}) + guessKeys(".00001")));
    EXPECT_EQ(rowText(25), awaiting(anotherStepQuestion));
    EXPECT_GT(unit->guess[2], Single(-251.0F));
    EXPECT_LT(unit->guess[2], Single(-249.0F));
}

}  // namespace
}  // namespace newton
