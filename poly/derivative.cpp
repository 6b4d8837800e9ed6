#include "poly/derivative.h"

namespace poly {

Derivative::Derivative(Workbench& workbench) : bench(workbench) {}

void Derivative::computeDerivative() {
    const Polynomial& polynomial = bench.polynomial;
    // Bounded by the entry dialogue (degree 99, five typed characters), so no trap is needed.
    for (int16_t i = 1; i <= polynomial.degree; ++i)
        derivCoeff[std::size_t(i)] = Single(float(i)) * polynomial.coeff[std::size_t(i)];
}

void Derivative::evaluateDerivative() {
    const int16_t degree = bench.polynomial.degree;
    const Single evalX = bench.evaluation.evalX;
    dpValue = derivCoeff[std::size_t(degree)];
    const bool completed = console::runGuarded([&] {
        for (int16_t i = int16_t(degree - 2); i >= 0; --i)
            dpValue = dpValue * evalX + derivCoeff[std::size_t(i + 1)];
    });
    if (!completed) bench.evaluation.overflowFlag = "Y";
}

}  // namespace poly
