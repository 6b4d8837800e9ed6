// The derivative of the student's polynomial, which only the Newton unit needs: the unit
// holds it beside its workbench, whose polynomial, evalX and overflowFlag it works on.
#pragma once

#include <array>

#include "poly/workbench.h"

namespace poly {

class Derivative {
public:
    explicit Derivative(Workbench& workbench);

    // derivCoeff[i] is the coefficient of x to the power i - 1 in P'.
    void computeDerivative();
    // P' at the workbench's evalX into dpValue; an overflow sets overflowFlag to "Y".
    void evaluateDerivative();

    std::array<Single, 100> derivCoeff{};
    Single dpValue;

private:
    Workbench& bench;
};

}  // namespace poly
