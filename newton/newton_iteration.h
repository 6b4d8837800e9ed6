// The named points of the Newton iteration and its fixed values.
#pragma once

#include <cstdint>

#include "poly/graphics_layout.h"

namespace newton {

enum class NewtonPoint {
    TakeGuess,            // BeginIteration: the starting guess and the derivative
    ComputeSteps,         // up to newtonSteps steps at once, nothing shown
    NoConvergence,        // the flat-tangent question and its four ways on
    ChooseGraphInterval,  // the guesses' range, widened, and its labels
    DrawGraph,
    ReplayStep,  // step shownStep: a tangent, a root or a flat tangent
    AfterReplay,
    IterationOverflow,
    LeaveIteration,  // the homework goes on at pointAfterIteration
};

constexpr int16_t newtonSteps = 30;
// Below this slope a step is not taken where P is farther from 0 than nearZeroLimit.
constexpr float flatSlopeLimit = 0.0001F;
constexpr float nearZeroLimit = 0.01F;
// Graph columns run from 0 to lastGraphColumn.
constexpr int16_t lastGraphColumn = poly::lastPlotColumn;
// A single guess is shown with this much room on each side; a range of guesses with a
// tenth of its width on each side.
constexpr float zeroWidthWidening = 2.0F;
constexpr float wideningFraction = 10.0F;

}  // namespace newton
