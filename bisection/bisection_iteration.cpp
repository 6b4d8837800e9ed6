// The bisection iteration of the homework: the student's subinterval is checked for a
// strict sign change, graphed, and halved one step per key until P is 0 at a midpoint or
// the student leaves.
#include <algorithm>
#include <cstdint>

#include "bisection/bisection_unit.h"
#include "poly/flow.h"

namespace bisection {

using poly::HomeworkPoint;

namespace {
const shell::Question sameSignQuestion{"SAME SIGN AT ENDPOINTS. PRESS SPACE BAR TO REENTER, E FOR ELSE.",
                                       shell::SpaceOrE};
const shell::Question otherZerosQuestion{"PRESS SPACE BAR TO LOOK FOR OTHER ZEROS, E FOR ELSE.",
                                         shell::SpaceOrE};
const shell::Question anotherStepQuestion{
    "PRESS SP.BAR FOR ONE MORE STEP,1 TO LOOK FOR 0THER ZEROS,E TO END THIS UNIT", shell::SpaceOneOrE};
const shell::Question overflowQuestion{"OVERFLOW. PRESS SPACE BAR FOR A NEW SUBINTERVAL, OR E FOR ELSE.",
                                       shell::SpaceOrE};

// The step count stops here instead of wrapping: nothing bounds the steps a student takes.
constexpr int16_t largestStepCount = INT16_MAX;
constexpr int16_t intervalReportColumn = 10;

bool oppositeSigns(console::Single a, console::Single b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }

// The routine of each point of the iteration.
constexpr poly::FlowSteps<BisectionPoint, BisectionUnit, 9> iterationSteps{{
    {BisectionPoint::AskSubinterval, &BisectionUnit::askSubinterval},
    {BisectionPoint::EvaluateEnds, &BisectionUnit::evaluateEnds},
    {BisectionPoint::TestSigns, &BisectionUnit::testSigns},
    {BisectionPoint::ConfirmSubinterval, &BisectionUnit::confirmSubinterval},
    {BisectionPoint::GraphSubinterval, &BisectionUnit::graphSubinterval},
    {BisectionPoint::HalvingStep, &BisectionUnit::halvingStep},
    {BisectionPoint::RootFound, &BisectionUnit::rootFound},
    {BisectionPoint::AskAnotherStep, &BisectionUnit::askAnotherStep},
    {BisectionPoint::SubintervalOverflow, &BisectionUnit::subintervalOverflow},
}};
}  // namespace

HomeworkPoint BisectionUnit::beginIteration() {
    bisectionPoint = BisectionPoint::AskSubinterval;
    poly::runFlow(*this, iterationSteps, bisectionPoint, BisectionPoint::LeaveIteration);
    return pointAfterIteration;
}

BisectionPoint BisectionUnit::askSubinterval() {
    workbench.interval.lowerBoundQuestion = "WHAT IS THE LOWER BOUND OF YOUR SUBINTERVAL ?";
    workbench.interval.upperBoundQuestion = "WHAT IS THE UPPER BOUND OF YOUR SUBINTERVAL ?";
    workbench.askBounds();
    return workbench.interval.intervalEmpty == shell::Shell::TRUE ? BisectionPoint::AskSubinterval
                                                                  : BisectionPoint::EvaluateEnds;
}

BisectionPoint BisectionUnit::evaluateEnds() {
    leftEnd = workbench.interval.lowerBound;
    rightEnd = workbench.interval.upperBound;
    workbench.evaluation.evalX = leftEnd;
    workbench.evaluatePolynomial();
    if (!workbench.evaluation.overflowFlag.empty()) return BisectionPoint::SubintervalOverflow;
    leftValue = workbench.evaluation.pValue;
    workbench.evaluation.evalX = rightEnd;
    workbench.evaluatePolynomial();
    if (!workbench.evaluation.overflowFlag.empty()) return BisectionPoint::SubintervalOverflow;
    rightValue = workbench.evaluation.pValue;
    return BisectionPoint::TestSigns;
}

BisectionPoint BisectionUnit::testSigns() {
    // A root at an end is refused as well: the halving needs a strict change of sign.
    if (oppositeSigns(leftValue, rightValue)) return BisectionPoint::ConfirmSubinterval;
    shell.askOnBottomLine(sameSignQuestion);
    if (shell.answerText == " ") return BisectionPoint::AskSubinterval;
    pointAfterIteration = HomeworkPoint::EndOfHomework;
    return BisectionPoint::LeaveIteration;
}

BisectionPoint BisectionUnit::confirmSubinterval() {
    workbench.makeIntervalLabels();
    workbench.askKeepOrChangeInterval();
    return shell.answerText == "1" ? BisectionPoint::AskSubinterval : BisectionPoint::GraphSubinterval;
}

BisectionPoint BisectionUnit::graphSubinterval() {
    workbench.plotGraph();
    if (!workbench.evaluation.overflowFlag.empty()) return BisectionPoint::SubintervalOverflow;
    stepCount = 0;
    // The first step follows the graph without waiting for a key.
    return BisectionPoint::HalvingStep;
}

BisectionPoint BisectionUnit::halvingStep() {
    if (stepCount < largestStepCount) ++stepCount;
    midpoint = (leftEnd + rightEnd) * 0.5F;
    workbench.evaluation.evalX = midpoint;
    workbench.evaluatePolynomial();
    if (!workbench.evaluation.overflowFlag.empty()) return BisectionPoint::SubintervalOverflow;
    midValue = workbench.evaluation.pValue;
    if (midValue == 0) return BisectionPoint::RootFound;
    // The end whose sign the midpoint shares moves to it, so the zero stays inside.
    if (oppositeSigns(leftValue, midValue)) {
        rightEnd = midpoint;
    } else {
        leftEnd = midpoint;
    }
    console.printAt(poly::messageRow, 1, shell.blank80);
    console.printAt(poly::messageRow, 1, "STEP");
    console.printNumber(console::Single(float(stepCount)));
    // From 1000 steps on the interval covers the count's trailing blank in column 10; from
    // 10000 on the digits themselves reach column 10, and the interval follows the last one.
    const auto lastDigitColumn = int16_t(console.cursorColumn() - 2);
    console.printAt(poly::messageRow, std::max(intervalReportColumn, int16_t(lastDigitColumn + 1)),
                    "A ZERO IS IN THE INTERVAL [");
    console.printNumber(leftEnd);
    console.print(",");
    console.printNumber(rightEnd);
    console.print("]");
    return BisectionPoint::AskAnotherStep;
}

BisectionPoint BisectionUnit::rootFound() {
    console.printAt(poly::messageRow, 1, shell.blank80);
    console.printAt(poly::messageRow, 1, "STEP");
    console.printNumber(console::Single(float(stepCount)));
    console.print(" .  ");
    console.print("YOUR ROOT IS ");
    console.printNumber(midpoint);
    shell.askOnBottomLine(otherZerosQuestion);
    if (shell.answerText == " ") {
        console.printAt(poly::messageRow, 1, shell.blank80);
        pointAfterIteration = HomeworkPoint::OfferGraph;
    } else {
        pointAfterIteration = HomeworkPoint::EndOfHomework;
    }
    return BisectionPoint::LeaveIteration;
}

BisectionPoint BisectionUnit::askAnotherStep() {
    shell.askOnBottomLine(anotherStepQuestion);
    if (shell.answerText == " ") return BisectionPoint::HalvingStep;
    if (shell.answerText == "1") {
        console.printAt(poly::messageRow, 1, shell.blank80);
        pointAfterIteration = HomeworkPoint::OfferGraph;
    } else {
        pointAfterIteration = HomeworkPoint::EndOfHomework;
    }
    return BisectionPoint::LeaveIteration;
}

BisectionPoint BisectionUnit::subintervalOverflow() {
    // The flag is cleared before the question, so that the next evaluation starts clean.
    workbench.evaluation.overflowFlag.clear();
    shell.askOnBottomLine(overflowQuestion);
    if (shell.answerText == " ") return BisectionPoint::AskSubinterval;
    pointAfterIteration = HomeworkPoint::EndOfHomework;
    return BisectionPoint::LeaveIteration;
}

}  // namespace bisection
