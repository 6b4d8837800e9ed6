// Horner's scheme for four columns of the graph at once, in plain float, each result tested
// against the range as Single tests it: a tiny one becomes 0 in its lane, as in Single; one
// beyond the range is only marked, for the column to be evaluated again under the trap.
#pragma once

#include <array>
#include <cstdint>

#include "core/single.h"

namespace poly {

constexpr int columnLanes = 4;

struct LaneValues {
    std::array<float, columnLanes> value{};
    // A lane whose evaluation met a result beyond the range, where value means nothing.
    std::array<bool, columnLanes> beyondRange{};
};

// The polynomial with these coefficients, lowest power first, at the four points.
LaneValues evaluateLanes(const std::array<console::Single, 100>& coefficients, int16_t degree,
                         const std::array<float, columnLanes>& points);

}  // namespace poly
