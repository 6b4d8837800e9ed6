// The derivative of the student's polynomial, which only the Newton unit needs.
#pragma once

#include <array>

#include "workbench.h"

namespace poly {

class DerivativeWorkbench : public Workbench {
public:
    using Workbench::Workbench;

    // derivCoeff[i] is the coefficient of x to the power i - 1 in P'.
    void computeDerivative();
    // P' at evalX into dpValue; an overflow sets overflowFlag to "Y".
    void evaluateDerivative();

    std::array<Single, 100> derivCoeff{};
    Single dpValue;
};

}  // namespace poly
