#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poly/workbench.h"
#include "support/screen_rows.h"
#include "support/unit_fixture.h"
#include "support/unit_texts.h"

namespace poly {
namespace {

const std::string constantQuestion = "WHAT IS THE CONSTANT TERM ?";
const std::string misplacedSign = "MISPLACEMENT OF THE SIGN.PRESS SPACE BAR FOR CORRECTION";
const std::string nonZero = "PRESS SPACE BAR TO REENTER A NON ZERO NUMBER.";
const std::string termTooLong = "TOO LONG.PRESS SPACE BAR TO ENTER A SHORTER TERM.";
const std::string constantTooLong = "TOO LONG. PRESS SPACE BAR TO ENTER SHORTER ONE.";
const std::string limitedSpace = "LIMITED SPACE.PRESS 1 TO ENTER + OR - X,SPACE BAR FOR CONST.TERM.";
const std::string signOfX = "ENTER + OR - FOR YOUR X.";
const std::string keepOrChange = "THIS IS IT . PRESS 1 TO CHANGE IT . PRESS SPACE BAR TO KEEP IT .";
const std::string fullLine = "THIS IS IT.NO MORE SPACE.PRESS 1 TO CHANGE IT, SPACE BAR TO KEEP IT.";

std::string coefficientQuestion(const std::string& power) {
    return "WHAT IS THE COEFFICIENT OF X^" + power + " ?";
}

using testing_support::awaiting;
using testing_support::degreeQuestion;
using testing_support::padded;

std::string repeated(const std::string& keys, int times) {
    std::string script;
    for (int i = 0; i < times; ++i) script += keys;
    return script;
}

enum class Screen { Text, Graphics };

class PolynomialEntryTest : public testing_support::UnitFixture<Workbench> {
protected:
    // The homework runs the dialogue on the graphics screen.
    void prepare(const std::string& script, Screen screen = Screen::Graphics) {
        start(script);
        if (screen == Screen::Graphics) scripted->console().setGraphicsScreen();
    }
    // True when the dialogue returned with a kept polynomial, false when it still waits.
    bool enter() {
        return run([&] { workbench().readPolynomial(); });
    }
    bool enter(const std::string& script, Screen screen = Screen::Graphics) {
        prepare(script, screen);
        return enter();
    }
    float coeff(int power) const { return workbench().polynomial.coeff[std::size_t(power)].value(); }
    // Entries that the dialogue must overwrite start out as something else.
    void fillCoefficients(float value) {
        for (auto& c : workbench().polynomial.coeff) c = value;
    }
};

TEST_F(PolynomialEntryTest, DisplayLineShowsEachTermWithItsExponentAbove) {
    struct Case {
        std::string keys;
        int degree;
        std::vector<float> coefficients;  // from the constant term up
        std::string row22, row21;
    };
    const Case cases[] = {
        {"2<Enter>3<Enter>-2<Enter>5<Enter><Space>", 2, {5, -2, 3}, "P(X)= 3 X - 2 X + 5", "         2"},
        {"2<Enter>1<Enter>0<Enter>1<Enter><Space>", 2, {1, 0, 1}, "P(X)= X + 1", "       2"},
        {"3<Enter>-1<Enter>0<Enter>2.5<Enter>0<Enter><Space>",
         3,
         {0, 2.5f, 0, -1},
         "P(X)= - X + 2.5 X",
         "         3"},
        {"1<Enter>-4<Enter>-.5<Enter><Space>", 1, {-0.5f, -4}, "P(X)= - 4 X - .5", ""},
        {"1<Enter>99999-1234<Space>", 1, {-1234, 99999}, "P(X)= 99999 X - 1234", ""},
        // Only the first point counts; the rest of the answer is ignored.
        {"1<Enter>1<Enter>1.2.3<Space>", 1, {1.2f, 1}, "P(X)= X + 1.2", ""},
        // Two digits end the degree field without Enter.
        {"127<Enter>" + repeated("0<Enter>", 10) + "-1<Enter>0<Enter><Space>",
         12,
         {0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7},
         "P(X)= 7 X  - X",
         "         12"},
    };
    for (const Screen screen : {Screen::Graphics, Screen::Text}) {
        for (const auto& c : cases) {
            ASSERT_TRUE(enter(c.keys, screen)) << c.keys;
            EXPECT_EQ(rowText(22), padded(c.row22)) << c.keys;
            EXPECT_EQ(rowText(21), padded(c.row21)) << c.keys;
            EXPECT_EQ(workbench().polynomial.degree, c.degree) << c.keys;
            for (std::size_t i = 0; i < c.coefficients.size(); ++i)
                EXPECT_EQ(coeff(int(i)), c.coefficients[i]) << c.keys << " power " << i;
            EXPECT_EQ(rowText(25), padded("")) << "the bottom line is blank after the last answer";
            EXPECT_EQ(scripted->beeps(), 0) << c.keys;
        }
    }
}

TEST_F(PolynomialEntryTest, QuestionsUseTheirOwnFields) {
    struct Case {
        std::string keys;
        std::string row25;
    };
    const Case cases[] = {
        {"", awaiting(degreeQuestion, 77)},
        {"3<Enter>", awaiting(coefficientQuestion("3"), 74)},
        {"12", awaiting(coefficientQuestion("12"), 74)},
        {"1<Enter>2<Enter>", awaiting(constantQuestion, 74)},
        {"1<Enter>2<Enter>0<Enter>", awaiting(keepOrChange, 78)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(enter(c.keys)) << c.keys;
        EXPECT_EQ(rowText(25), c.row25) << c.keys;
    }
}

TEST_F(PolynomialEntryTest, DegreeZeroIsAskedAgainAtOnce) {
    EXPECT_FALSE(enter("0<Enter>00"));
    EXPECT_EQ(rowText(25), awaiting(degreeQuestion, 77));

    // No message comes between: its space-bar key set would refuse the next digit.
    EXPECT_FALSE(enter("0<Enter>007<Enter>"));
    EXPECT_EQ(rowText(25), awaiting(coefficientQuestion("7"), 74));
    EXPECT_EQ(workbench().polynomial.degree, 7);
    EXPECT_EQ(scripted->beeps(), 0);
}

TEST_F(PolynomialEntryTest, LeadingCoefficientWorthZeroIsRefused) {
    for (const std::string typed : {"-", ".", "0", "-0.0"}) {
        const std::string keys = "3<Enter>" + typed + "<Enter>";
        EXPECT_FALSE(enter(keys)) << typed;
        EXPECT_EQ(rowText(25), awaiting(nonZero, 78)) << typed;
        EXPECT_EQ(rowText(22), padded("P(X)= ")) << typed;

        EXPECT_FALSE(enter(keys + "<Space>")) << typed;
        EXPECT_EQ(rowText(25), awaiting(coefficientQuestion("3"), 74)) << typed;
    }
}

TEST_F(PolynomialEntryTest, MinusAfterTheFirstCharacterIsRefused) {
    struct Case {
        std::string answer;
        bool refused;
    };
    const Case cases[] = {
        {"5-   ", true},  {"-5-  ", true},  {"--   ", true},  {"1.2.-", true},
        {"-5   ", false}, {"-    ", false}, {"1.2.3", false}, {"-.5  ", false},
    };
    for (const auto& c : cases) {
        prepare("");
        workbench().shell.answerText = c.answer;
        EXPECT_EQ(run([&] { workbench().checkSignPosition(); }), !c.refused) << c.answer;
        EXPECT_EQ(rowText(25), c.refused ? awaiting(misplacedSign, 78) : padded("")) << c.answer;

        prepare("<Space>");
        workbench().shell.answerText = c.answer;
        workbench().entry.answerRefused = c.refused ? shell::Shell::FALSE : shell::Shell::TRUE;
        ASSERT_TRUE(run([&] { workbench().checkSignPosition(); })) << c.answer;
        EXPECT_EQ(workbench().entry.answerRefused, c.refused ? shell::Shell::TRUE : shell::Shell::FALSE)
            << c.answer;
    }
}

TEST_F(PolynomialEntryTest, MisplacedSignAsksTheSameQuestionAgain) {
    EXPECT_FALSE(enter("2<Enter>5-<Enter>"));
    EXPECT_EQ(rowText(25), awaiting(misplacedSign, 78));
    EXPECT_FALSE(enter("2<Enter>5-<Enter><Space>"));
    EXPECT_EQ(rowText(25), awaiting(coefficientQuestion("2"), 74));

    EXPECT_FALSE(enter("1<Enter>2<Enter>3-<Enter>"));
    EXPECT_EQ(rowText(25), awaiting(misplacedSign, 78));
    EXPECT_EQ(rowText(22), padded("P(X)= 2 X")) << "a refusal leaves the line as it was";

    ASSERT_TRUE(enter("2<Enter>5-<Enter><Space>-5<Enter>1<Enter>3-<Enter><Space>3<Enter><Space>"));
    EXPECT_EQ(rowText(22), padded("P(X)= - 5 X + X + 3"));
    EXPECT_EQ(coeff(2), -5);
    EXPECT_EQ(coeff(1), 1);
    EXPECT_EQ(coeff(0), 3);
}

// Seven terms of five-digit coefficients leave the next term to begin in column 75.
TEST_F(PolynomialEntryTest, TermMayEndInColumn80ButNotBeyond) {
    struct Case {
        std::string keysBefore;  // up to the last term
        std::string tooLong;     // the last term ending in column 81
        std::string fitting;     // the last term ending in column 80
        int lastPower;
        float lastCoefficient;
        std::string row22, row21;
    };
    const Case cases[] = {
        {"8<Enter>" + repeated("12345", 7), "123<Enter>", "12<Enter>", 1, 12,
         "P(X)= 12345 X + 12345 X + 12345 X + 12345 X + 12345 X + 12345 X + 12345 X + 12 X",
         "             8         7         6         5         4         3         2      "},
        {"9<Enter>" + repeated("12345", 7), "12<Enter>", "5<Enter>", 2, 5,
         "P(X)= 12345 X + 12345 X + 12345 X + 12345 X + 12345 X + 12345 X + 12345 X + 5 X ",
         "             9         8         7         6         5         4         3     2"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(enter(c.keysBefore + c.tooLong)) << c.lastPower;
        EXPECT_EQ(rowText(25), awaiting(termTooLong, 78)) << c.lastPower;
        EXPECT_EQ(rowText(22), c.row22.substr(0, 74) + std::string(6, ' ')) << c.lastPower;

        const std::string accepted = c.keysBefore + c.tooLong + "<Space>" + c.fitting;
        EXPECT_FALSE(enter(accepted)) << c.lastPower;
        EXPECT_EQ(rowText(25), awaiting(fullLine, 78)) << "past column 78 nothing more fits";

        prepare(accepted + "<Space>");
        fillCoefficients(9);
        ASSERT_TRUE(enter()) << c.lastPower;
        EXPECT_EQ(rowText(22), c.row22);
        EXPECT_EQ(rowText(21), c.row21);
        EXPECT_EQ(coeff(c.lastPower), c.lastCoefficient);
        for (int power = c.lastPower - 1; power >= 0; --power)
            EXPECT_EQ(coeff(power), 0) << "power " << power;
        EXPECT_EQ(coeff(c.lastPower + 1), 12345);
    }
}

// Degree 10 with five five-digit terms and two one-digit ones leaves column 78 next, after
// the power 3.
const std::string toColumn78AfterPower3 = "10" + repeated("12345", 6) + "5<Enter>5<Enter>";
const std::string linePastPower3 =
    "P(X)= 12345 X  + 12345 X + 12345 X + 12345 X + 12345 X + 12345 X + 5 X + 5 X ";
const std::string exponentsToPower3 =
    "             10         9         8         7         6         5     4     3   ";

TEST_F(PolynomialEntryTest, LimitedSpaceOffersTheXTermOrTheConstant) {
    EXPECT_FALSE(enter(toColumn78AfterPower3));
    EXPECT_EQ(rowText(25), awaiting(limitedSpace, 78));
    EXPECT_EQ(rowText(22), padded(linePastPower3));
    EXPECT_FALSE(enter(toColumn78AfterPower3 + "1"));
    EXPECT_EQ(rowText(25), awaiting(signOfX, 78));
    EXPECT_FALSE(enter(toColumn78AfterPower3 + "1-"));
    EXPECT_EQ(rowText(25), awaiting(keepOrChange, 78));
    EXPECT_FALSE(enter(toColumn78AfterPower3 + "<Space>"));
    EXPECT_EQ(rowText(25), awaiting(constantQuestion, 74));
    EXPECT_FALSE(enter(toColumn78AfterPower3 + "<Space>12<Enter>"));
    EXPECT_EQ(rowText(25), awaiting(constantTooLong, 78));
    EXPECT_EQ(rowText(22), padded(linePastPower3));

    struct Case {
        std::string answers;
        std::string lastColumns;  // 78 to 80
        float coeff1, coeff0;
    };
    const Case cases[] = {
        {"1-<Space>", "- X", -1, 0},
        {"1+<Space>", "+ X", 1, 0},
        {"<Space>12<Enter><Space>7<Enter><Space>", "+ 7", 0, 7},
        {"<Space>-3<Enter><Space>", "- 3", 0, -3},
        {"<Space>0<Enter><Space>", "   ", 0, 0},
    };
    for (const auto& c : cases) {
        prepare(toColumn78AfterPower3 + c.answers);
        fillCoefficients(9);
        ASSERT_TRUE(enter()) << c.answers;
        EXPECT_EQ(rowText(22), linePastPower3 + c.lastColumns) << c.answers;
        EXPECT_EQ(rowText(21), exponentsToPower3) << c.answers;
        EXPECT_EQ(coeff(3), 5) << c.answers;
        EXPECT_EQ(coeff(2), 0) << c.answers;
        EXPECT_EQ(coeff(1), c.coeff1) << c.answers;
        EXPECT_EQ(coeff(0), c.coeff0) << c.answers;
    }
}

// Degree 9 with a five-digit leading term and seven four-digit ones leaves column 78 next,
// after the power 2: no exponent is needed any more, so there is no question.
const std::string toColumn78AfterPower2 = "9<Enter>12345" + repeated("1234<Enter>", 7);
const std::string linePastPower2 =
    "P(X)= 12345 X + 1234 X + 1234 X + 1234 X + 1234 X + 1234 X + 1234 X + 1234 X ";

TEST_F(PolynomialEntryTest, AfterThePowerTwoOnlyAUnitXTermFits) {
    EXPECT_FALSE(enter(toColumn78AfterPower2));
    EXPECT_EQ(rowText(25), awaiting(coefficientQuestion("1"), 74));
    EXPECT_FALSE(enter(toColumn78AfterPower2 + "2<Enter>"));
    EXPECT_EQ(rowText(25), awaiting(termTooLong, 78));
    EXPECT_FALSE(enter(toColumn78AfterPower2 + "0<Enter>"));
    EXPECT_EQ(rowText(25), awaiting(constantQuestion, 74));

    struct Case {
        std::string answers;
        std::string lastColumns;
        float coeff1, coeff0;
    };
    const Case cases[] = {
        {"2<Enter><Space>-1<Enter><Space>", "- X", -1, 0},
        {"1<Enter><Space>", "+ X", 1, 0},
        {"0<Enter>4<Enter><Space>", "+ 4", 0, 4},
    };
    for (const auto& c : cases) {
        prepare(toColumn78AfterPower2 + c.answers);
        fillCoefficients(9);
        ASSERT_TRUE(enter()) << c.answers;
        EXPECT_EQ(rowText(22), linePastPower2 + c.lastColumns) << c.answers;
        EXPECT_EQ(rowText(21),
                  "             9        8        7        6        5        4        3        2   ");
        EXPECT_EQ(coeff(1), c.coeff1) << c.answers;
        EXPECT_EQ(coeff(0), c.coeff0) << c.answers;
    }
}

TEST_F(PolynomialEntryTest, DegreeNinetyNineFillsTheLineAndZeroesTheRest) {
    // Ten terms of 5 bring the line to column 75, where a further 5 is too long but 1 fits.
    const std::string keys = "99" + repeated("5<Enter>", 11) + "<Space>1<Enter>";
    EXPECT_FALSE(enter(keys));
    EXPECT_EQ(rowText(25), awaiting(fullLine, 78));

    prepare(keys + "<Space>");
    fillCoefficients(3);
    ASSERT_TRUE(enter());
    EXPECT_EQ(rowText(22),
              "P(X)= 5 X  + 5 X  + 5 X  + 5 X  + 5 X  + 5 X  + 5 X  + 5 X  + 5 X  + 5 X  + X   ");
    EXPECT_EQ(rowText(21),
              "         99     98     97     96     95     94     93     92     91     90   89 ");
    EXPECT_EQ(workbench().polynomial.degree, 99);
    for (int power = 99; power >= 90; --power) EXPECT_EQ(coeff(power), 5) << "power " << power;
    EXPECT_EQ(coeff(89), 1);
    for (int power = 88; power >= 0; --power) EXPECT_EQ(coeff(power), 0) << "power " << power;
}

TEST_F(PolynomialEntryTest, ChangeStartsAgainOnBlankRows) {
    const std::string firstTries[] = {
        "1<Enter>2<Enter>3<Enter>1",
        "8<Enter>" + repeated("12345", 7) + "12<Enter>1",  // from the no-more-space question
        toColumn78AfterPower3 + "1+1",                     // after the forced X term
    };
    for (const auto& firstTry : firstTries) {
        EXPECT_FALSE(enter(firstTry));
        EXPECT_EQ(rowText(25), awaiting(degreeQuestion, 77)) << firstTry;
        EXPECT_EQ(rowText(22), padded("P(X)= ")) << firstTry;
        EXPECT_EQ(rowText(21), padded("")) << firstTry;

        ASSERT_TRUE(enter(firstTry + "2<Enter>1<Enter>0<Enter>1<Enter><Space>")) << firstTry;
        EXPECT_EQ(rowText(22), padded("P(X)= X + 1")) << firstTry;
        EXPECT_EQ(rowText(21), padded("       2")) << firstTry;
        EXPECT_EQ(workbench().polynomial.degree, 2);
        EXPECT_EQ(coeff(2), 1);
        EXPECT_EQ(coeff(1), 0);
        EXPECT_EQ(coeff(0), 1);
    }
}

TEST_F(PolynomialEntryTest, KeepingBlanksTheIntroductionRowsOnly) {
    for (const Screen screen : {Screen::Graphics, Screen::Text}) {
        prepare("1<Enter>1<Enter>0<Enter><Space>", screen);
        for (int16_t row = 1; row <= 6; ++row) scripted->console().printAt(row, 1, std::string(80, 'A'));
        ASSERT_TRUE(enter());
        const std::string full(80, 'A');
        const std::string blanked = "A" + std::string(78, ' ') + "A";
        EXPECT_EQ(rowText(1), full);
        for (int16_t row = 2; row <= 5; ++row) EXPECT_EQ(rowText(row), blanked) << "row " << row;
        EXPECT_EQ(rowText(6), full);
        EXPECT_EQ(rowText(22), padded("P(X)= X"));
    }
}

}  // namespace
}  // namespace poly
