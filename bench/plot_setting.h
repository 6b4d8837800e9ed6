// The graph that the speed figures of the checked arithmetic are taken on: a degree-99
// polynomial over [-1.05, 1.05], and the plain float loop a user would compare it with.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "bench_front_end.h"
#include "poly/workbench.h"
#include "session/console.h"

namespace bench {

constexpr int16_t plotDegree = 99;
constexpr float plotLowerEnd = -1.05F;
constexpr float plotUpperEnd = 1.05F;

using FloatSamples = std::array<float, poly::plotColumns>;

// Within [-1.05, 1.05] no power of x reaches 130, so nothing overflows.
inline poly::Polynomial degree99Polynomial() {
    poly::Polynomial polynomial;
    polynomial.degree = plotDegree;
    for (int16_t i = 0; i <= plotDegree; ++i) polynomial.coeff[std::size_t(i)] = i % 3 == 0 ? 1.0F : -0.5F;
    return polynomial;
}

// The coefficients as plain floats, for the bare loop.
inline std::array<float, plotDegree + 1> degree99Coefficients() {
    const poly::Polynomial polynomial = degree99Polynomial();
    std::array<float, plotDegree + 1> coefficients{};
    for (std::size_t i = 0; i < coefficients.size(); ++i) coefficients[i] = polynomial.coeff[i].value();
    return coefficients;
}

// The same 640 points as the plotter's sampling, by Horner's rule in plain float, with a
// test that the value is finite after each operation; a column that is not gives 0.
// Out of line, so that the instruction count can be taken of it alone.
[[gnu::noinline]] inline void bareFloatEvaluation(const std::array<float, plotDegree + 1>& coefficients,
                                                  FloatSamples& samples) {
    const float width = plotUpperEnd - plotLowerEnd;
    for (int i = 0; i < poly::plotColumns; ++i) {
        const float x = i == 0 ? plotLowerEnd : float(i) * width / 639.0F + plotLowerEnd;
        float value = coefficients[plotDegree];
        int k = plotDegree - 1;
        for (; k >= 0; --k) {
            value = value * x;
            if (!std::isfinite(value)) break;
            value = value + coefficients[std::size_t(k)];
            if (!std::isfinite(value)) break;
        }
        samples[std::size_t(i)] = k < 0 ? value : 0.0F;
    }
}

// A workbench on the graphics screen with the polynomial and the interval set, as the
// homework leaves it before it plots.
struct PlotSetting {
    BenchFrontEnd frontEnd;
    console::Screen screen;
    console::Console console{frontEnd, screen};
    poly::Workbench bench{console, shell::defaultPackageState("C"), shell::UnitProfile{}};

    PlotSetting() {
        bench.shell.buildBlanks();
        bench.shell.buildKeySetTable();
        bench.prepareGraphicsScreen();
        bench.polynomial = degree99Polynomial();
        bench.interval.lowerBound = plotLowerEnd;
        bench.interval.upperBound = plotUpperEnd;
        bench.interval.lowerText = "-1.05";
        bench.interval.upperText = " 1.05";
        // What plotGraph sets before it samples, for the sampling on its own.
        bench.plotter.intervalWidth = bench.interval.upperBound - bench.interval.lowerBound;
    }
};

}  // namespace bench
