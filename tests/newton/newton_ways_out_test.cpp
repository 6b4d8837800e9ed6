// The ways out of the iteration: another guess, the closing question of the homework,
// another polynomial and the menu, in the unit class and in the built program.
#include "newton/newton_unit.h"
#include "programs/program_runner.h"
#include "support/homework_keys.h"
#include "support/unit_fixture.h"
#include "support/unit_texts.h"

namespace newton {
namespace {

using namespace testing_support;
using namespace testing_support::newton_texts;
using NewtonFixture = UnitFixture<NewtonUnit>;
const std::string& startingPointQuestion = newtonTexts.startingPointQuestion;

// P(X) = X^2 - 4 from 3: four steps, then the root message.
const std::string squareMinusFour = polynomialKeys({"1", "0", "-4"}) + guessKeys("3");
const std::string degreeQuestionRow =
    padded("WHAT IS THE DEGREE OF YOUR POLYNOMIAL ?").substr(0, 76) + char(2) + "   ";

class WaysOutTest : public NewtonFixture {};

TEST_F(WaysOutTest, EveryAnswerAfterTheReplayLeadsItsWay) {
    struct Case {
        std::string keys;
        bool backAtTheMenu;
        std::string row25;
    };
    const Case cases[] = {
        {"1", false, awaiting(startingPointQuestion)},
        {"E", false, awaiting(anotherPolynomialQuestion)},
        // M at the closing question asks for no confirmation.
        {"EM", true, blankRow},
        {"E1", false, degreeQuestionRow},
        // After step 4 the root message, then the other-zeros question.
        {spaces(5) + "E", false, awaiting(anotherPolynomialQuestion)},
        {spaces(5) + "<Space>", false, awaiting(startingPointQuestion)},
        {spaces(5) + "EM", true, blankRow},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runHomework(squareMinusFour + c.keys), c.backAtTheMenu) << c.keys;
        EXPECT_EQ(rowText(25), c.row25) << c.keys;
    }
}

TEST_F(WaysOutTest, OneAtAStepClearsRow23AndKeepsTheGraphForTheNextGuess) {
    EXPECT_FALSE(runHomework(squareMinusFour + "1"));
    EXPECT_EQ(rowText(23), blankRow);
    EXPECT_EQ(rowText(25), awaiting(startingPointQuestion));
    const int16_t first = unit->guessColumn[1], second = unit->guessColumn[2];
    EXPECT_TRUE(holdsLine(first, curveRow(first), second, unit->workbench.plotter.axisRow))
        << "the tangent is still in view";

    EXPECT_FALSE(runHomework(squareMinusFour + "1Y"));
    EXPECT_EQ(rowText(25), padded(guessQuestion).substr(0, 70) + char(2) + std::string(9, ' '));
    EXPECT_TRUE(holdsLine(first, curveRow(first), second, unit->workbench.plotter.axisRow))
        << "the graph stays while the guess is typed";

    // A new guess computes afresh: 2 is a root, graphed over 0 to 4.
    EXPECT_FALSE(runHomework(squareMinusFour + "1" + guessKeys("2")));
    EXPECT_EQ(rowText(23), padded("YOU HAVE REACHED A ROOT AT   2 "));
    EXPECT_EQ(unit->workbench.interval.lowerText, "0");
    EXPECT_EQ(unit->workbench.interval.upperText, " 4");
}

TEST_F(WaysOutTest, AnotherPolynomialStartsTheHomeworkAgain) {
    EXPECT_FALSE(runHomework(squareMinusFour + "E1"));
    EXPECT_EQ(rowText(2), padded(" " + newtonTexts.introFirstRow));
    EXPECT_EQ(rowText(25), degreeQuestionRow);

    // The second polynomial, X - 1 from 3, is iterated on its own.
    EXPECT_FALSE(runHomework(squareMinusFour + "E1" + polynomialKeys({"1", "-1"}) + guessKeys("3")));
    EXPECT_EQ(rowText(22), padded("P(X)= X - 1"));
    EXPECT_EQ(rowText(23), padded(" STEP 1  APPROXIMATE ROOT IS  1 "));
}

// The whole homework through the built program, from its menu back to its menu.
TEST(NewtonProgramRun, TheHomeworkRunsFromTheMenuToItsEndAndBack) {
    struct Case {
        const char* what;
        std::string keys;
    };
    const Case cases[] = {
        {"all steps and the closing question", squareMinusFour + spaces(5) + "EM"},
        {"the menu at the no-convergence question", polynomialKeys({"1", "0", "1"}) + guessKeys("0") + "4"},
        {"an overflow and the closing question",
         polynomialKeys({"1", "0", "0", "0", "0", "0"}) + guessKeys("99999999") + "EM"},
    };
    for (const Case& c : cases) {
        const programs::ProgramRun run = programs::runProgram("newton-unit", "2" + c.keys);
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_NE(run.row(23).find("SELECT THE TOPIC BY PRESSING THE NUMBER IN FRONT OF YOUR CHOICE"),
                  std::string::npos)
            << c.what << ": back at the menu\n"
            << run.text;
    }

    // Stopped at the first step, the program shows it on its graphics screen.
    const programs::ProgramRun run = programs::runProgram("newton-unit", "2" + squareMinusFour);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.row(23), padded(" STEP 1  APPROXIMATE ROOT IS  2.166667 "));
}

}  // namespace
}  // namespace newton
