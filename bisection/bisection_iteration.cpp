// The bisection iteration of the homework: the student's subinterval is checked for a
// strict sign change, graphed, and halved one step per key until P is 0 at a midpoint or
// the student leaves.
#include <algorithm>
#include <cstdint>

#include "bisection_unit.h"

namespace bisection {

using poly::HomeworkPoint;

namespace {
const char* const sameSignQuestion = "SAME SIGN AT ENDPOINTS. PRESS SPACE BAR TO REENTER, E FOR ELSE.";
const char* const otherZerosQuestion = "PRESS SPACE BAR TO LOOK FOR OTHER ZEROS, E FOR ELSE.";
const char* const anotherStepQuestion =
    "PRESS SP.BAR FOR ONE MORE STEP,1 TO LOOK FOR 0THER ZEROS,E TO END THIS UNIT";
const char* const overflowQuestion = "OVERFLOW. PRESS SPACE BAR FOR A NEW SUBINTERVAL, OR E FOR ELSE.";

// The step count stops here instead of wrapping: nothing bounds the steps a student takes.
constexpr int16_t largestStepCount = INT16_MAX;
constexpr int16_t intervalReportColumn = 10;

bool oppositeSigns(console::Single a, console::Single b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }
}  // namespace

HomeworkPoint BisectionUnit::beginIteration() {
    bisectionPoint = BisectionPoint::AskSubinterval;
    while (bisectionPoint != BisectionPoint::LeaveIteration) {
        switch (bisectionPoint) {
            case BisectionPoint::AskSubinterval:
                bisectionPoint = askSubinterval();
                break;
            case BisectionPoint::EvaluateEnds:
                bisectionPoint = evaluateEnds();
                break;
            case BisectionPoint::TestSigns:
                bisectionPoint = testSigns();
                break;
            case BisectionPoint::ConfirmSubinterval:
                bisectionPoint = confirmSubinterval();
                break;
            case BisectionPoint::GraphSubinterval:
                bisectionPoint = graphSubinterval();
                break;
            case BisectionPoint::HalvingStep:
                bisectionPoint = halvingStep();
                break;
            case BisectionPoint::RootFound:
                bisectionPoint = rootFound();
                break;
            case BisectionPoint::AskAnotherStep:
                bisectionPoint = askAnotherStep();
                break;
            case BisectionPoint::SubintervalOverflow:
                bisectionPoint = subintervalOverflow();
                break;
            case BisectionPoint::LeaveIteration:
                break;
        }
    }
    return pointAfterIteration;
}

BisectionPoint BisectionUnit::askSubinterval() {
    lowerBoundQuestion = "WHAT IS THE LOWER BOUND OF YOUR SUBINTERVAL ?";
    upperBoundQuestion = "WHAT IS THE UPPER BOUND OF YOUR SUBINTERVAL ?";
    askBounds();
    return intervalEmpty == TRUE ? BisectionPoint::AskSubinterval : BisectionPoint::EvaluateEnds;
}

BisectionPoint BisectionUnit::evaluateEnds() {
    leftEnd = lowerBound;
    rightEnd = upperBound;
    evalX = leftEnd;
    evaluatePolynomial();
    if (!overflowFlag.empty()) return BisectionPoint::SubintervalOverflow;
    leftValue = pValue;
    evalX = rightEnd;
    evaluatePolynomial();
    if (!overflowFlag.empty()) return BisectionPoint::SubintervalOverflow;
    rightValue = pValue;
    return BisectionPoint::TestSigns;
}

BisectionPoint BisectionUnit::testSigns() {
    // A root at an end is refused as well: the halving needs a strict change of sign.
    if (oppositeSigns(leftValue, rightValue)) return BisectionPoint::ConfirmSubinterval;
    promptText = sameSignQuestion;
    keySet = shell::SpaceOrE;
    askOneKeyOnBottomLine();
    if (answerText == " ") return BisectionPoint::AskSubinterval;
    pointAfterIteration = HomeworkPoint::EndOfHomework;
    return BisectionPoint::LeaveIteration;
}

BisectionPoint BisectionUnit::confirmSubinterval() {
    makeIntervalLabels();
    askKeepOrChangeInterval();
    return answerText == "1" ? BisectionPoint::AskSubinterval : BisectionPoint::GraphSubinterval;
}

BisectionPoint BisectionUnit::graphSubinterval() {
    plotGraph();
    if (!overflowFlag.empty()) return BisectionPoint::SubintervalOverflow;
    stepCount = 0;
    // The first step follows the graph without waiting for a key.
    return BisectionPoint::HalvingStep;
}

BisectionPoint BisectionUnit::halvingStep() {
    if (stepCount < largestStepCount) ++stepCount;
    midpoint = (leftEnd + rightEnd) * 0.5F;
    evalX = midpoint;
    evaluatePolynomial();
    if (!overflowFlag.empty()) return BisectionPoint::SubintervalOverflow;
    midValue = pValue;
    if (midValue == 0) return BisectionPoint::RootFound;
    // The end whose sign the midpoint shares moves to it, so the zero stays inside.
    if (oppositeSigns(leftValue, midValue)) {
        rightEnd = midpoint;
    } else {
        leftEnd = midpoint;
    }
    console.printAt(23, 1, blank80);
    console.printAt(23, 1, "STEP");
    console.printNumber(console::Single(float(stepCount)));
    // From 1000 steps on the count and its blank reach column 10; the interval then
    // follows them, so that the count stays readable up to its ceiling.
    console.printAt(23, std::max(intervalReportColumn, console.cursorColumn()),
                    "A ZERO IS IN THE INTERVAL [");
    console.printNumber(leftEnd);
    console.print(",");
    console.printNumber(rightEnd);
    console.print("]");
    return BisectionPoint::AskAnotherStep;
}

BisectionPoint BisectionUnit::rootFound() {
    console.printAt(23, 1, blank80);
    console.printAt(23, 1, "STEP");
    console.printNumber(console::Single(float(stepCount)));
    console.print(" .  ");
    console.print("YOUR ROOT IS ");
    console.printNumber(midpoint);
    promptText = otherZerosQuestion;
    keySet = shell::SpaceOrE;
    askOneKeyOnBottomLine();
    if (answerText == " ") {
        console.printAt(23, 1, blank80);
        pointAfterIteration = HomeworkPoint::OfferGraph;
    } else {
        pointAfterIteration = HomeworkPoint::EndOfHomework;
    }
    return BisectionPoint::LeaveIteration;
}

BisectionPoint BisectionUnit::askAnotherStep() {
    promptText = anotherStepQuestion;
    keySet = shell::SpaceOneOrE;
    askOneKeyOnBottomLine();
    if (answerText == " ") return BisectionPoint::HalvingStep;
    if (answerText == "1") {
        console.printAt(23, 1, blank80);
        pointAfterIteration = HomeworkPoint::OfferGraph;
    } else {
        pointAfterIteration = HomeworkPoint::EndOfHomework;
    }
    return BisectionPoint::LeaveIteration;
}

BisectionPoint BisectionUnit::subintervalOverflow() {
    // The flag is cleared before the question, so that the next evaluation starts clean.
    overflowFlag.clear();
    promptText = overflowQuestion;
    keySet = shell::SpaceOrE;
    askOneKeyOnBottomLine();
    if (answerText == " ") return BisectionPoint::AskSubinterval;
    pointAfterIteration = HomeworkPoint::EndOfHomework;
    return BisectionPoint::LeaveIteration;
}

}  // namespace bisection
