// The Newton iteration of the homework: up to 30 steps from the student's guess are
// computed at once, then replayed one key at a time with their tangents on a graph that
// holds every guess.
#include <cassert>
#include <cstddef>

#include "core/number_text.h"
#include "newton/newton_unit.h"
#include "poly/flow.h"
#include "shell/screen_layout.h"

namespace newton {

using console::absoluteValue;
using console::Single;
using poly::HomeworkPoint;

namespace {
const shell::Question guessQuestion{"WHAT IS YOUR GUESS OF A ROOT OF P(X) ?", shell::SignedDecimal,
                                    shell::numberFieldColumn, shell::numberFieldWidth};
const shell::Question overflowQuestion{"OVERFLOW. PRESS SPACE BAR FOR A NEW GUESS, OR E FOR ELSE.",
                                       shell::SpaceOrE};
const shell::Question noConvergenceQuestion{
    "NO CONVERGENCE.1: TO SEE WHY,2: ANOTHER GUESS,3: ANOTHER POLYNOMIAL,4: MENU.", shell::OneToFour};
const shell::Question continueQuestion{"PRESS SPACE BAR TO CONTINUE.", shell::SpaceOnly};
const shell::Question anotherStepQuestion{
    "PRESS SP.BAR FOR ONE MORE STEP,1 TO LOOK FOR OTHER ZEROS,E FOR ELSE", shell::SpaceOneOrE};
const shell::Question otherZerosQuestion{"PRESS SP.BAR TO LOOK FOR OTHER ZEROS, E FOR ELSE", shell::SpaceOrE};
const char* const flatTangentText = " ABSOLUTE VALUE OF DERIVATIVE IS < .0001 AT ";
const char* const rootText = "YOU HAVE REACHED A ROOT AT  ";
const char* const stepText = " STEP";
const char* const approximateRootText = " APPROXIMATE ROOT IS ";

// No step can be taken along a flat tangent; where P is exactly 0 there is a root instead.
// The computing phase and the replay must stop at the same step, so both ask this.
bool flatTangent(Single value, Single slope) {
    return (absoluteValue(slope) < flatSlopeLimit && absoluteValue(value) > nearZeroLimit) ||
           (value != 0.0F && slope == 0.0F);
}

std::size_t at(int16_t index) { return std::size_t(index); }

// The routine of each point of the iteration.
constexpr poly::FlowSteps<NewtonPoint, NewtonUnit, 8> iterationSteps{{
    {NewtonPoint::TakeGuess, &NewtonUnit::takeGuess},
    {NewtonPoint::ComputeSteps, &NewtonUnit::computeSteps},
    {NewtonPoint::NoConvergence, &NewtonUnit::noConvergence},
    {NewtonPoint::ChooseGraphInterval, &NewtonUnit::chooseGraphInterval},
    {NewtonPoint::DrawGraph, &NewtonUnit::drawGraph},
    {NewtonPoint::ReplayStep, &NewtonUnit::replayStep},
    {NewtonPoint::AfterReplay, &NewtonUnit::afterReplay},
    {NewtonPoint::IterationOverflow, &NewtonUnit::iterationOverflow},
}};

// Every guess lies inside the widened interval, so its column is always on the graph.
std::size_t graphColumn(int16_t column) {
    assert(column >= 0 && column <= lastGraphColumn);
    return std::size_t(column);
}
}  // namespace

HomeworkPoint NewtonUnit::beginIteration() {
    newtonPoint = NewtonPoint::TakeGuess;
    poly::runFlow(*this, iterationSteps, newtonPoint, NewtonPoint::LeaveIteration);
    return pointAfterIteration;
}

NewtonPoint NewtonUnit::takeGuess() {
    shell.askOnBottomLine(guessQuestion);
    guess[1] = console::textToNumber(shell.answerText);
    workbench.interval.lowerBound = guess[1];
    workbench.interval.upperBound = guess[1];
    derivative.computeDerivative();
    return NewtonPoint::ComputeSteps;
}

NewtonPoint NewtonUnit::computeSteps() {
    for (stepIndex = 1; stepIndex <= newtonSteps; ++stepIndex) {
        const std::size_t k = at(stepIndex);
        workbench.evaluation.evalX = guess[k];
        derivative.evaluateDerivative();
        if (!workbench.evaluation.overflowFlag.empty()) return NewtonPoint::IterationOverflow;
        slopeAt[k] = derivative.dpValue;
        workbench.evaluatePolynomial();
        if (!workbench.evaluation.overflowFlag.empty()) return NewtonPoint::IterationOverflow;
        valueAt[k] = workbench.evaluation.pValue;
        if (flatTangent(valueAt[k], slopeAt[k])) return NewtonPoint::NoConvergence;
        if (valueAt[k] == 0.0F) return NewtonPoint::ChooseGraphInterval;
        // A huge value over a small slope can leave the range; that is reported as the
        // evaluations' overflows are.
        const bool stepTaken =
            console::runGuarded([&] { guess[k + 1] = guess[k] - valueAt[k] / slopeAt[k]; });
        if (!stepTaken) {
            workbench.evaluation.overflowFlag = "Y";
            return NewtonPoint::IterationOverflow;
        }
        if (guess[k + 1] < workbench.interval.lowerBound) {
            workbench.interval.lowerBound = guess[k + 1];
        } else if (guess[k + 1] > workbench.interval.upperBound) {
            workbench.interval.upperBound = guess[k + 1];
        }
    }
    return NewtonPoint::ChooseGraphInterval;
}

NewtonPoint NewtonUnit::noConvergence() {
    shell.askOnBottomLine(noConvergenceQuestion);
    if (shell.answerText == "1") return NewtonPoint::ChooseGraphInterval;
    if (shell.answerText == "2") {
        pointAfterIteration = HomeworkPoint::OfferGraph;
    } else if (shell.answerText == "3") {
        pointAfterIteration = HomeworkPoint::StartHomework;
    } else {
        pointAfterIteration = HomeworkPoint::BackToMenu;
    }
    return NewtonPoint::LeaveIteration;
}

NewtonPoint NewtonUnit::chooseGraphInterval() {
    Single& lowerBound = workbench.interval.lowerBound;
    Single& upperBound = workbench.interval.upperBound;
    const bool widened = console::runGuarded([&] {
        if (lowerBound == upperBound) {
            lowerBound = lowerBound - zeroWidthWidening;
            upperBound = upperBound + zeroWidthWidening;
        } else {
            lowerBound = lowerBound - (upperBound - lowerBound) / wideningFraction;
            upperBound = upperBound + (upperBound - lowerBound) / wideningFraction;
        }
        // The plotter and the guess columns divide by this width, so it must be in range.
        workbench.plotter.intervalWidth = upperBound - lowerBound;
    });
    // Guesses so large that the widening by 2 is lost in rounding leave no width to divide
    // by: the same arithmetic error, met before the graph instead of after it.
    if (!widened || !(lowerBound < upperBound)) {
        workbench.evaluation.overflowFlag = "Y";
        return NewtonPoint::IterationOverflow;
    }
    workbench.makeIntervalLabels();
    return NewtonPoint::DrawGraph;
}

void NewtonUnit::computeGuessColumn() {
    const std::size_t n = at(guessNumber);
    const Single lowerBound = workbench.interval.lowerBound;
    const Single upperBound = workbench.interval.upperBound;
    const bool inRange = console::runGuarded([&] {
        guessColumn[n] = console::roundToInt16((guess[n] - lowerBound) / (upperBound - lowerBound) *
                                               Single(float(lastGraphColumn)));
    });
    if (!inRange) workbench.evaluation.overflowFlag = "Y";
}

NewtonPoint NewtonUnit::drawGraph() {
    workbench.plotGraph();
    if (!workbench.evaluation.overflowFlag.empty()) return NewtonPoint::IterationOverflow;
    console.printAt(poly::messageRow, 1, shell.blank80);
    guessNumber = 1;
    computeGuessColumn();
    if (!workbench.evaluation.overflowFlag.empty()) return NewtonPoint::IterationOverflow;
    shownStep = 1;
    return NewtonPoint::ReplayStep;
}

NewtonPoint NewtonUnit::replayStep() {
    const std::size_t j = at(shownStep);
    if (flatTangent(valueAt[j], slopeAt[j])) return replayFlatTangent();
    if (valueAt[j] == 0.0F) return replayRoot();
    return replayTangent();
}

NewtonPoint NewtonUnit::replayFlatTangent() {
    const std::size_t j = at(shownStep);
    const int16_t column = guessColumn[j];
    const int16_t curveRow = workbench.sampleTable.plotRow[graphColumn(column)];
    console.drawLine(column, workbench.plotter.axisRow, column, curveRow);
    console.drawLine(0, curveRow, lastGraphColumn, curveRow);
    console.printAt(poly::messageRow, 1, shell.blank80);
    console.printAt(poly::messageRow, 1, flatTangentText);
    console.printNumber(guess[j]);
    shell.askOnBottomLine(continueQuestion);
    return NewtonPoint::AfterReplay;
}

NewtonPoint NewtonUnit::replayRoot() {
    const std::size_t j = at(shownStep);
    console.printAt(poly::messageRow, 1, shell.blank80);
    console.printAt(poly::messageRow, 1, rootText);
    console.printNumber(guess[j]);
    shell.askOnBottomLine(continueQuestion);
    return NewtonPoint::AfterReplay;
}

NewtonPoint NewtonUnit::replayTangent() {
    const std::size_t j = at(shownStep);
    guessNumber = int16_t(shownStep + 1);
    computeGuessColumn();
    if (!workbench.evaluation.overflowFlag.empty()) return NewtonPoint::IterationOverflow;
    const int16_t column = guessColumn[j];
    const int16_t curveRow = workbench.sampleTable.plotRow[graphColumn(column)];
    const int16_t nextGuessColumn = guessColumn[j + 1];
    assert(nextGuessColumn >= 0 && nextGuessColumn <= lastGraphColumn);
    console.drawLine(column, workbench.plotter.axisRow, column, curveRow);
    console.drawLine(column, curveRow, nextGuessColumn, workbench.plotter.axisRow);
    console.printAt(poly::messageRow, 1, shell.blank80);
    console.printAt(poly::messageRow, 1, stepText);
    console.printNumber(Single(float(shownStep)));
    console.print(approximateRootText);
    console.printNumber(guess[j + 1]);
    shell.askOnBottomLine(anotherStepQuestion);
    if (shell.answerText == "1") {
        console.printAt(poly::messageRow, 1, shell.blank80);
        return NewtonPoint::AfterReplay;
    }
    if (shell.answerText == " " && shownStep < newtonSteps) {
        ++shownStep;
        return NewtonPoint::ReplayStep;
    }
    return NewtonPoint::AfterReplay;
}

NewtonPoint NewtonUnit::afterReplay() {
    if (shell.answerText == " ") {
        shell.askOnBottomLine(otherZerosQuestion);
    }
    pointAfterIteration = shell.answerText == "E" ? HomeworkPoint::EndOfHomework : HomeworkPoint::OfferGraph;
    return NewtonPoint::LeaveIteration;
}

NewtonPoint NewtonUnit::iterationOverflow() {
    workbench.evaluation.overflowFlag.clear();
    shell.askOnBottomLine(overflowQuestion);
    if (shell.answerText == " ") return NewtonPoint::TakeGuess;
    pointAfterIteration = HomeworkPoint::EndOfHomework;
    return NewtonPoint::LeaveIteration;
}

}  // namespace newton
