// Horner's scheme for four columns of the graph at once, in plain float, each result tested
// against the range as Single tests it: a tiny one becomes 0 in its lane, as in Single; one
// beyond the range is only marked, for the column to be evaluated again under the trap. A
// web page's module has no vector instructions: it samples each column by itself
// (graph_sampling_alone.cpp).
#pragma once

#include <array>
#include <cstdint>

#include "core/single.h"

namespace poly {

constexpr int columnLanes = 4;

struct LaneValues {
    std::array<float, columnLanes> value{};
    // A lane whose column is to be evaluated by itself, under the trap, where value means
    // nothing: its evaluation met a result beyond the range.
    std::array<bool, columnLanes> evaluateAlone{};
};

// The polynomial with these coefficients, lowest power first, at the four points.
LaneValues evaluateLanes(const std::array<console::Single, 100>& coefficients, int16_t degree,
                         const std::array<float, columnLanes>& points);

}  // namespace poly
