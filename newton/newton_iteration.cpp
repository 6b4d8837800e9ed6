// The Newton iteration of the homework: up to 30 steps from the student's guess are
// computed at once, then replayed one key at a time with their tangents on a graph that
// holds every guess.
#include <cassert>
#include <cstddef>

#include "newton_unit.h"
#include "number_text.h"

namespace newton {

using console::absoluteValue;
using console::Single;
using poly::HomeworkPoint;

namespace {
const char* const guessQuestion = "WHAT IS YOUR GUESS OF A ROOT OF P(X) ?";
const char* const overflowQuestion = "OVERFLOW. PRESS SPACE BAR FOR A NEW GUESS, OR E FOR ELSE.";
const char* const noConvergenceQuestion =
    "NO CONVERGENCE.1: TO SEE WHY,2: ANOTHER GUESS,3: ANOTHER POLYNOMIAL,4: MENU.";
const char* const continueQuestion = "PRESS SPACE BAR TO CONTINUE.";
const char* const anotherStepQuestion = "PRESS SP.BAR FOR ONE MORE STEP,1 TO LOOK FOR OTHER ZEROS,E FOR ELSE";
const char* const otherZerosQuestion = "PRESS SP.BAR TO LOOK FOR OTHER ZEROS, E FOR ELSE";
const char* const flatTangentText = " ABSOLUTE VALUE OF DERIVATIVE IS < .0001 AT ";
const char* const rootText = "YOU HAVE REACHED A ROOT AT  ";
const char* const stepText = " STEP";
const char* const approximateRootText = " APPROXIMATE ROOT IS ";

// The computing phase and the replay must stop at the same step, so both ask this.
bool flatTangent(Single value, Single slope) {
    return (absoluteValue(slope) < flatSlopeLimit && absoluteValue(value) > nearZeroLimit) ||
           (value != 0.0F && slope == 0.0F);
}

std::size_t at(int16_t index) { return std::size_t(index); }

// Every guess lies inside the widened interval, so its column is always on the graph.
std::size_t graphColumn(int16_t column) {
    assert(column >= 0 && column <= lastGraphColumn);
    return std::size_t(column);
}
}  // namespace

HomeworkPoint NewtonUnit::beginIteration() {
    newtonPoint = NewtonPoint::TakeGuess;
    while (newtonPoint != NewtonPoint::LeaveIteration) {
        switch (newtonPoint) {
            case NewtonPoint::TakeGuess:
                newtonPoint = takeGuess();
                break;
            case NewtonPoint::ComputeSteps:
                newtonPoint = computeSteps();
                break;
            case NewtonPoint::NoConvergence:
                newtonPoint = noConvergence();
                break;
            case NewtonPoint::ChooseGraphInterval:
                newtonPoint = chooseGraphInterval();
                break;
            case NewtonPoint::DrawGraph:
                newtonPoint = drawGraph();
                break;
            case NewtonPoint::ReplayStep:
                newtonPoint = replayStep();
                break;
            case NewtonPoint::AfterReplay:
                newtonPoint = afterReplay();
                break;
            case NewtonPoint::IterationOverflow:
                newtonPoint = iterationOverflow();
                break;
            case NewtonPoint::LeaveIteration:
                break;
        }
    }
    return pointAfterIteration;
}

NewtonPoint NewtonUnit::takeGuess() {
    promptText = guessQuestion;
    keySet = shell::SignedDecimal;
    fieldColumn = 71;
    fieldWidth = 8;
    askOnBottomLine();
    guess[1] = console::textToNumber(answerText);
    lowerBound = guess[1];
    upperBound = guess[1];
    computeDerivative();
    return NewtonPoint::ComputeSteps;
}

NewtonPoint NewtonUnit::computeSteps() {
    for (stepIndex = 1; stepIndex <= newtonSteps; ++stepIndex) {
        const std::size_t k = at(stepIndex);
        evalX = guess[k];
        evaluateDerivative();
        if (!overflowFlag.empty()) return NewtonPoint::IterationOverflow;
        slopeAt[k] = dpValue;
        evaluatePolynomial();
        if (!overflowFlag.empty()) return NewtonPoint::IterationOverflow;
        valueAt[k] = pValue;
        if (absoluteValue(slopeAt[k]) < flatSlopeLimit && absoluteValue(valueAt[k]) > nearZeroLimit)
            return NewtonPoint::NoConvergence;
        if (valueAt[k] == 0.0F) return NewtonPoint::ChooseGraphInterval;
        if (slopeAt[k] == 0.0F) return NewtonPoint::NoConvergence;
        // A huge value over a small slope can leave the range; that is reported as the
        // evaluations' overflows are.
        const bool stepTaken =
            console::runGuarded([&] { guess[k + 1] = guess[k] - valueAt[k] / slopeAt[k]; });
        if (!stepTaken) {
            overflowFlag = "Y";
            return NewtonPoint::IterationOverflow;
        }
        if (guess[k + 1] < lowerBound) {
            lowerBound = guess[k + 1];
        } else if (guess[k + 1] > upperBound) {
            upperBound = guess[k + 1];
        }
    }
    return NewtonPoint::ChooseGraphInterval;
}

NewtonPoint NewtonUnit::noConvergence() {
    promptText = noConvergenceQuestion;
    keySet = shell::OneToFour;
    askOneKeyOnBottomLine();
    if (answerText == "1") return NewtonPoint::ChooseGraphInterval;
    if (answerText == "2") {
        pointAfterIteration = HomeworkPoint::OfferGraph;
    } else if (answerText == "3") {
        pointAfterIteration = HomeworkPoint::StartHomework;
    } else {
        pointAfterIteration = HomeworkPoint::BackToMenu;
    }
    return NewtonPoint::LeaveIteration;
}

NewtonPoint NewtonUnit::chooseGraphInterval() {
    const bool widened = console::runGuarded([&] {
        if (lowerBound == upperBound) {
            lowerBound = lowerBound - zeroWidthWidening;
            upperBound = upperBound + zeroWidthWidening;
        } else {
            lowerBound = lowerBound - (upperBound - lowerBound) / wideningFraction;
            upperBound = upperBound + (upperBound - lowerBound) / wideningFraction;
        }
        // The plotter and the guess columns divide by this width, so it must be in range.
        intervalWidth = upperBound - lowerBound;
    });
    // Guesses so large that the widening by 2 is lost in rounding leave no width to divide
    // by: the same arithmetic error, met before the graph instead of after it.
    if (!widened || !(lowerBound < upperBound)) {
        overflowFlag = "Y";
        return NewtonPoint::IterationOverflow;
    }
    makeIntervalLabels();
    return NewtonPoint::DrawGraph;
}

void NewtonUnit::computeGuessColumn() {
    const std::size_t n = at(guessNumber);
    const bool inRange = console::runGuarded([&] {
        guessColumn[n] = console::roundToInt16((guess[n] - lowerBound) / (upperBound - lowerBound) *
                                               Single(float(lastGraphColumn)));
    });
    if (!inRange) overflowFlag = "Y";
}

NewtonPoint NewtonUnit::drawGraph() {
    plotGraph();
    if (!overflowFlag.empty()) return NewtonPoint::IterationOverflow;
    console.printAt(23, 1, blank80);
    guessNumber = 1;
    computeGuessColumn();
    if (!overflowFlag.empty()) return NewtonPoint::IterationOverflow;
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
    const int16_t curveRow = sampleTable.plotRow[graphColumn(column)];
    console.drawLine(column, axisRow, column, curveRow);
    console.drawLine(0, curveRow, lastGraphColumn, curveRow);
    console.printAt(23, 1, blank80);
    console.printAt(23, 1, flatTangentText);
    console.printNumber(guess[j]);
    promptText = continueQuestion;
    keySet = shell::SpaceOnly;
    askOneKeyOnBottomLine();
    return NewtonPoint::AfterReplay;
}

NewtonPoint NewtonUnit::replayRoot() {
    const std::size_t j = at(shownStep);
    console.printAt(23, 1, blank80);
    console.printAt(23, 1, rootText);
    console.printNumber(guess[j]);
    promptText = continueQuestion;
    keySet = shell::SpaceOnly;
    askOneKeyOnBottomLine();
    return NewtonPoint::AfterReplay;
}

NewtonPoint NewtonUnit::replayTangent() {
    const std::size_t j = at(shownStep);
    guessNumber = int16_t(shownStep + 1);
    computeGuessColumn();
    if (!overflowFlag.empty()) return NewtonPoint::IterationOverflow;
    const int16_t column = guessColumn[j];
    const int16_t curveRow = sampleTable.plotRow[graphColumn(column)];
    const int16_t nextColumn = guessColumn[j + 1];
    assert(nextColumn >= 0 && nextColumn <= lastGraphColumn);
    console.drawLine(column, axisRow, column, curveRow);
    console.drawLine(column, curveRow, nextColumn, axisRow);
    console.printAt(23, 1, blank80);
    console.printAt(23, 1, stepText);
    console.printNumber(Single(float(shownStep)));
    console.print(approximateRootText);
    console.printNumber(guess[j + 1]);
    promptText = anotherStepQuestion;
    keySet = shell::SpaceOneOrE;
    askOneKeyOnBottomLine();
    if (answerText == "1") {
        console.printAt(23, 1, blank80);
        return NewtonPoint::AfterReplay;
    }
    if (answerText == " " && shownStep < newtonSteps) {
        ++shownStep;
        return NewtonPoint::ReplayStep;
    }
    return NewtonPoint::AfterReplay;
}

NewtonPoint NewtonUnit::afterReplay() {
    if (answerText == " ") {
        promptText = otherZerosQuestion;
        keySet = shell::SpaceOrE;
        askOneKeyOnBottomLine();
    }
    pointAfterIteration = answerText == "E" ? HomeworkPoint::EndOfHomework : HomeworkPoint::OfferGraph;
    return NewtonPoint::LeaveIteration;
}

NewtonPoint NewtonUnit::iterationOverflow() {
    overflowFlag.clear();
    promptText = overflowQuestion;
    keySet = shell::SpaceOrE;
    askOneKeyOnBottomLine();
    if (answerText == " ") return NewtonPoint::TakeGuess;
    pointAfterIteration = HomeworkPoint::EndOfHomework;
    return NewtonPoint::LeaveIteration;
}

}  // namespace newton
