// The named points of the bisection iteration, from the typed subinterval to the halving
// steps, and the way out of it back into the homework.
#pragma once

namespace bisection {

enum class BisectionPoint {
    AskSubinterval,      // both bounds, asked again while they are equal
    EvaluateEnds,        // P at both ends; an overflow at the left end skips the right end
    TestSigns,           // strictly opposite signs, or the same-sign refusal
    ConfirmSubinterval,  // the interval line and its keep-or-change key
    GraphSubinterval,
    HalvingStep,
    RootFound,  // P is exactly 0 at the midpoint
    AskAnotherStep,
    SubintervalOverflow,
    LeaveIteration,  // the homework goes on at pointAfterIteration
};

}  // namespace bisection
