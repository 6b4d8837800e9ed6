#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bisection/bisection_homework.h"
#include "newton/newton_homework.h"
#include "poly/workbench.h"
#include "programs/program_runner.h"
#include "support/screen_rows.h"
#include "support/unit_fixture.h"
#include "support/unit_texts.h"

namespace poly {
namespace {

using testing_support::anotherPolynomialQuestion;
using testing_support::awaiting;
using testing_support::blankRow;
using testing_support::degreeQuestion;
using testing_support::graphOfferFirstRow;
using testing_support::lowerBoundQuestion;
using testing_support::padded;

// The units' own texts, as the two units show them, with the homework profile that
// makes them.
struct UnitTexts : testing_support::UnitTexts {
    HomeworkProfile (*profile)();
};

const UnitTexts newtonTexts{testing_support::newtonTexts, newton::newtonHomework};
const UnitTexts bisectionTexts{testing_support::bisectionTexts, bisection::bisectionHomework};
const UnitTexts* const bothUnits[] = {&newtonTexts, &bisectionTexts};

const std::string& emptyInterval = testing_support::emptyIntervalNotice;
const std::string& anotherPolynomial = anotherPolynomialQuestion;
const std::string& keepOrChange = testing_support::intervalKeepOrChange;

// P(x) = x, kept, and the continue prompt passed.
const std::string linearPolynomial = "1<Enter>1<Enter>0<Enter><Space><Space>";
// P(x) = x^5: between 1 and 40000000 its samples fit, but the vertical labels do not.
const std::string fifthPower = "5<Enter>1<Enter>0<Enter>0<Enter>0<Enter>0<Enter>0<Enter><Space><Space>";
const std::string graphFrom1To40000000 = "N1<Enter>40000000<Enter><Space>";
const std::string graphFromMinus20To20 = "N-20<Enter>20<Enter><Space>";

class HomeworkTest : public testing_support::UnitFixture<Workbench> {
protected:
    // True when the homework returned to the menu, false when it waits for a key. The
    // unit's iteration is a probe that only notes that it was entered and hands back the
    // next points it was given.
    bool runHomework(const UnitTexts& texts, const std::string& script) {
        start(script, shell::defaultPackageState("C"), shell::UnitProfile{}, texts.profile());
        iterationsBegun = 0;
        flagAtIteration.clear();
        rowsAtIteration.clear();
        pointsLeft = pointsAfterIteration;
        return run([&] { workbench().doHomework([this] { return probeIteration(); }); });
    }

    HomeworkPoint probeIteration() {
        ++iterationsBegun;
        flagAtIteration = workbench().evaluation.overflowFlag;
        for (int16_t row = 23; row <= 25; ++row) rowsAtIteration.push_back(rowText(row));
        if (pointsLeft.empty()) return HomeworkPoint::BackToMenu;
        const HomeworkPoint next = pointsLeft.front();
        pointsLeft.erase(pointsLeft.begin());
        return next;
    }

    std::vector<HomeworkPoint> pointsAfterIteration;
    int iterationsBegun = 0;
    std::string flagAtIteration;
    std::vector<std::string> rowsAtIteration;

private:
    std::vector<HomeworkPoint> pointsLeft;
};

TEST_F(HomeworkTest, IntroductionOnACleanGraphicsScreen) {
    for (const auto* texts : bothUnits) {
        EXPECT_FALSE(runHomework(*texts, "")) << texts->name;
        EXPECT_EQ(screen().mode(), console::ScreenMode::Graphics);
        EXPECT_EQ(workbench().images.xAxisTick.height, 3) << "the tick images are made on the way in";
        EXPECT_EQ(rowText(1), blankRow);
        EXPECT_EQ(rowText(2), padded(" " + texts->introFirstRow)) << texts->name;
        EXPECT_EQ(rowText(3),
                  padded(" ROOTS. YOUR POLYNOMIAL HAS TO HAVE REAL COEFFICIENTS AND CAN BE ENTERED ON ONE"));
        EXPECT_EQ(rowText(4),
                  padded(" LINE ONLY BY ANSWERING THE QUESTIONS BELOW. KEEP IN MIND THAT  X^n  MEANS X TO"));
        EXPECT_EQ(rowText(5), padded(" THE POWER n."));
        EXPECT_EQ(rowText(25), awaiting(degreeQuestion, 77));
        EXPECT_FALSE(lit(2, 2) || lit(5, 2)) << "the tick pixels were cleared away";
    }
}

TEST_F(HomeworkTest, FromThePolynomialThroughAGraphBackToTheOffer) {
    for (const auto* texts : bothUnits) {
        EXPECT_FALSE(runHomework(*texts, linearPolynomial + graphFromMinus20To20)) << texts->name;
        EXPECT_EQ(rowText(25), awaiting(texts->startingPointQuestion, 78)) << texts->name;
        EXPECT_EQ(rowText(22), padded("P(X)= X"));
        EXPECT_EQ(rowText(23), blankRow) << texts->name;
        EXPECT_EQ(rowText(24), blankRow) << texts->name;
        for (int16_t row : {3, 4, 5})
            EXPECT_EQ(rowText(row), blankRow) << "the intro was blanked, row " << row;
        EXPECT_EQ(workbench().plotter.axisRow, 79);
        EXPECT_TRUE(lit(10, 79) && lit(319, 10)) << "both axes in view";
        EXPECT_EQ(rowText(6), padded(std::string(40, ' ') + " 8"));
        EXPECT_EQ(iterationsBegun, 0);
    }
}

TEST_F(HomeworkTest, IntervalLineShowsTheBoundsInOrder) {
    struct Case {
        std::string lower, upper;
        float lowerBound, upperBound;
        std::string shown;
    };
    const Case cases[] = {
        {"5", "-5", -5, 5, "[-5, 5]"},  // exchanged
        {"-2", "2", -2, 2, "[-2, 2]"}, {"1", "3", 1, 3, "[1, 3]"},
        {"3", "1", 1, 3, "[1, 3]"},    {".5", "-.25", -.25f, .5f, "[-.25, .5]"},
    };
    for (const auto* texts : bothUnits) {
        for (const auto& c : cases) {
            EXPECT_FALSE(
                runHomework(*texts, linearPolynomial + "N" + c.lower + "<Enter>" + c.upper + "<Enter>"));
            EXPECT_EQ(workbench().interval.lowerBound.value(), c.lowerBound) << c.lower;
            EXPECT_EQ(workbench().interval.upperBound.value(), c.upperBound) << c.lower;
            EXPECT_EQ(rowText(25), awaiting("INTERVAL IS " + c.shown + keepOrChange, 78))
                << texts->name << c.lower;
        }
    }
}

TEST_F(HomeworkTest, EqualBoundsAreAnEmptyIntervalAskedAgain) {
    const std::pair<std::string, std::string> bounds[] = {{"0", "0"}, {"0", "-0"}, {"-", "."}, {"7", "7.0"}};
    for (const auto* texts : bothUnits) {
        for (const auto& [lower, upper] : bounds) {
            const std::string script = linearPolynomial + "N" + lower + "<Enter>" + upper + "<Enter>";
            EXPECT_FALSE(runHomework(*texts, script));
            EXPECT_EQ(rowText(25), awaiting(emptyInterval, 78)) << lower << " " << upper;
            EXPECT_FALSE(runHomework(*texts, script + "<Space>"));
            EXPECT_EQ(rowText(25), awaiting(lowerBoundQuestion, 71)) << lower << " " << upper;
            EXPECT_EQ(rowText(23), padded(graphOfferFirstRow)) << "the offer is still in view";
        }
    }
}

TEST_F(HomeworkTest, YesAtTheFirstOfferBeginsTheIterationAtOnce) {
    for (const auto* texts : bothUnits) {
        EXPECT_TRUE(runHomework(*texts, linearPolynomial + "Y")) << texts->name;
        EXPECT_EQ(iterationsBegun, 1);
        EXPECT_EQ(flagAtIteration, "");
        EXPECT_TRUE(plotAreaDark()) << "no graph";
        ASSERT_EQ(rowsAtIteration.size(), 3u);
        EXPECT_EQ(rowsAtIteration[0], blankRow);
        EXPECT_EQ(rowsAtIteration[1], blankRow);
        EXPECT_EQ(rowsAtIteration[2].substr(0, 78), std::string(78, ' '));
    }
}

TEST_F(HomeworkTest, TheGraphOfferTextAndWhenItGoes) {
    // Newton blanks the offer before the interval line, bisection once the interval is kept.
    struct Case {
        const UnitTexts* texts;
        bool offerAtIntervalLine;
    };
    for (const Case c : {Case{&newtonTexts, false}, Case{&bisectionTexts, true}}) {
        const std::string toLine = linearPolynomial + "N-20<Enter>20<Enter>";
        EXPECT_FALSE(runHomework(*c.texts, linearPolynomial + "N"));
        EXPECT_EQ(rowText(23), padded(graphOfferFirstRow)) << c.texts->name;
        EXPECT_EQ(rowText(24), padded(c.texts->graphOfferSecondRow)) << c.texts->name;
        EXPECT_EQ(rowText(25), awaiting(lowerBoundQuestion, 71));

        EXPECT_FALSE(runHomework(*c.texts, toLine));
        EXPECT_EQ(rowText(23), c.offerAtIntervalLine ? padded(graphOfferFirstRow) : blankRow)
            << c.texts->name;

        // "1" asks for the interval again, with the offer in view in both units.
        EXPECT_FALSE(runHomework(*c.texts, toLine + "1"));
        EXPECT_EQ(rowText(23), padded(graphOfferFirstRow)) << c.texts->name;
        EXPECT_EQ(rowText(24), padded(c.texts->graphOfferSecondRow)) << c.texts->name;
        EXPECT_EQ(rowText(25), awaiting(lowerBoundQuestion, 71)) << c.texts->name;

        // After a graph, N brings the offer back while the old graph stays until the next.
        EXPECT_FALSE(runHomework(*c.texts, toLine + "<Space>N"));
        EXPECT_EQ(rowText(23), padded(graphOfferFirstRow)) << c.texts->name;
        EXPECT_EQ(rowText(24), padded(c.texts->graphOfferSecondRow)) << c.texts->name;
        EXPECT_EQ(rowText(25), awaiting(lowerBoundQuestion, 71)) << c.texts->name;
        EXPECT_TRUE(lit(10, 79) && lit(319, 10)) << c.texts->name;
    }
}

TEST_F(HomeworkTest, OverflowWhileGraphingAsksTheUnitsQuestion) {
    for (const auto* texts : bothUnits) {
        EXPECT_FALSE(runHomework(*texts, fifthPower + graphFrom1To40000000)) << texts->name;
        EXPECT_EQ(rowText(25), awaiting(texts->overflowQuestion, 78)) << texts->name;
        EXPECT_EQ(workbench().evaluation.overflowFlag, "") << "cleared before the question";
        EXPECT_TRUE(lit(10, 159)) << "what was drawn stays";
        EXPECT_EQ(rowText(23), blankRow);
        EXPECT_EQ(rowText(24), blankRow);
    }
}

TEST_F(HomeworkTest, OverflowAnswersLeadWhereEachUnitSays) {
    struct Case {
        const UnitTexts* texts;
        std::string keys;
        std::string row25;
        bool polynomialShown;
    };
    const Case cases[] = {
        {&newtonTexts, " ", awaiting(lowerBoundQuestion, 71), true},
        {&newtonTexts, "1", awaiting(degreeQuestion, 77), false},
        {&newtonTexts, "E", awaiting(newtonTexts.overflowQuestion, 78), true},  // refused
        {&bisectionTexts, " ", awaiting(lowerBoundQuestion, 71), true},
        {&bisectionTexts, "E", awaiting(anotherPolynomial, 78), true},
        {&bisectionTexts, "1", awaiting(bisectionTexts.overflowQuestion, 78), true},  // refused
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(runHomework(*c.texts, fifthPower + graphFrom1To40000000 + c.keys))
            << c.texts->name << c.keys;
        EXPECT_EQ(rowText(25), c.row25) << c.texts->name << c.keys;
        EXPECT_EQ(rowText(22).substr(0, 7), c.polynomialShown ? "P(X)= X" : "P(X)=  ")
            << c.texts->name << c.keys;
        EXPECT_EQ(rowText(23), blankRow) << "the offer is not shown again";
        EXPECT_TRUE(lit(10, 159)) << "the broken graph stays";
    }
}

TEST_F(HomeworkTest, ClosingQuestionOfTheBisectionOverflow) {
    EXPECT_FALSE(runHomework(bisectionTexts, fifthPower + graphFrom1To40000000 + "E1"));
    EXPECT_EQ(rowText(2), padded(" " + bisectionTexts.introFirstRow));
    EXPECT_EQ(rowText(25), awaiting(degreeQuestion, 77));
    EXPECT_TRUE(runHomework(bisectionTexts, fifthPower + graphFrom1To40000000 + "EM"));
    EXPECT_EQ(iterationsBegun, 0);
}

TEST_F(HomeworkTest, AnIntervalLineLongerThanTheBottomLineMovesNothingAndLeavesNothing) {
    for (const auto* texts : bothUnits) {
        const std::string toSecondOffer = linearPolynomial + graphFromMinus20To20;
        EXPECT_FALSE(runHomework(*texts, toSecondOffer));
        const console::Screen::State before = screen().state();

        EXPECT_FALSE(runHomework(*texts, toSecondOffer + "N12345678<Enter>87654321<Enter>"));
        EXPECT_EQ(workbench().interval.lowerText, "1.234568E+07");
        EXPECT_EQ(workbench().interval.upperText, " 8.765432E+07");
        // 82 characters: the last two are cut off at the end of the row.
        EXPECT_EQ(rowText(25), awaiting("INTERVAL IS [1.234568E+07, 8.765432E+07]" + keepOrChange, 78));
        const console::Screen::State now = screen().state();
        const std::size_t rows1To22 = std::size_t(22 * 8 * 640);
        EXPECT_TRUE(
            std::equal(now.pixels.begin(), now.pixels.begin() + long(rows1To22), before.pixels.begin()))
            << texts->name;
        EXPECT_TRUE(std::equal(now.graphicsCodes.begin(), now.graphicsCodes.begin() + 22 * 80,
                               before.graphicsCodes.begin()))
            << texts->name;

        EXPECT_FALSE(runHomework(*texts, toSecondOffer + "N12345678<Enter>87654321<Enter><Space>"));
        EXPECT_EQ(rowText(22), padded("P(X)= X"));
        EXPECT_EQ(workbench().plotter.axisRow, 159);
        // What the long line printed in columns 79 and 80 is blanked with the rest.
        EXPECT_EQ(rowText(25), awaiting(texts->startingPointQuestion, 78));
    }
}

TEST_F(HomeworkTest, TheIterationHandsBackTheNextPoint) {
    struct Case {
        std::vector<HomeworkPoint> points;
        std::string keysAfterFirstIteration;
        int iterations;
    };
    const Case cases[] = {
        {{HomeworkPoint::EndOfHomework}, "M", 1},
        {{HomeworkPoint::EndOfHomework}, "1" + linearPolynomial + "Y", 2},
        {{HomeworkPoint::OfferGraph}, "Y", 2},
        {{HomeworkPoint::OfferGraph}, graphFromMinus20To20 + "Y", 2},
        {{HomeworkPoint::StartHomework}, linearPolynomial + "Y", 2},
        {{HomeworkPoint::BeginIteration, HomeworkPoint::BeginIteration}, "", 3},
        {{}, "", 1},
    };
    for (const auto& c : cases) {
        pointsAfterIteration = c.points;
        EXPECT_TRUE(runHomework(newtonTexts, linearPolynomial + "Y" + c.keysAfterFirstIteration))
            << c.keysAfterFirstIteration;
        EXPECT_EQ(iterationsBegun, c.iterations) << c.keysAfterFirstIteration;
    }
}

TEST_F(HomeworkTest, MenuAtTheContinuePromptEndsTheHomework) {
    const std::string polynomialKept = "1<Enter>1<Enter>0<Enter><Space>";
    for (const auto* texts : bothUnits) {
        EXPECT_TRUE(runHomework(*texts, polynomialKept + "MY")) << texts->name;
        EXPECT_EQ(iterationsBegun, 0);
        EXPECT_TRUE(runHomework(*texts, polynomialKept + "MN<Space>Y")) << texts->name;
        EXPECT_EQ(iterationsBegun, 1);
    }
}

// The same opening through the built programs, from their menu and back to it.
TEST(HomeworkProgramRun, FromTheMenuThroughAGraphAndBack) {
    struct Case {
        const char* program;
        const UnitTexts* texts;
        const char* rootAndBack;  // the iteration's shortest way from "Y" to the menu for P(X)=X
    };
    for (const Case c : {Case{"newton-unit", &newtonTexts, "0<Enter><Space>EM"},
                         Case{"bisection-unit", &bisectionTexts, "-1<Enter>1<Enter><Space>EM"}}) {
        const std::string toGraph = "2" + linearPolynomial + graphFromMinus20To20;
        programs::ProgramRun run = programs::runProgram(c.program, toGraph);
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.row(22), padded("P(X)= X")) << c.program;
        EXPECT_EQ(run.row(25), padded(c.texts->startingPointQuestion).substr(0, 77) + "☻  ") << c.program;

        run = programs::runProgram(c.program, toGraph + "Y" + c.rootAndBack);
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_NE(run.row(23).find("SELECT THE TOPIC BY PRESSING THE NUMBER IN FRONT OF YOUR CHOICE"),
                  std::string::npos)
            << c.program << ": back at the menu\n"
            << run.text;
    }
}

}  // namespace
}  // namespace poly
