#include "poly/column_lanes.h"
#include "poly/workbench.h"

namespace poly {

static_assert(plotColumns % columnLanes == 0, "the columns come in whole groups of lanes");

void Workbench::sampleInterval() {
    auto& table = sampleTable;
    // Four columns at a time, each as evaluatePolynomial would give it; only a column whose
    // evaluation went beyond the range is evaluated again by it, to overflow there.
    for (int16_t first = 0; first < plotColumns; first = int16_t(first + columnLanes)) {
        std::array<Single, columnLanes> points;
        std::array<float, columnLanes> lanePoints{};
        for (int lane = 0; lane < columnLanes; ++lane) {
            const int16_t i = int16_t(first + lane);
            // Product, quotient, sum, each rounded, so that column 639 is lowerBound + intervalWidth.
            points[std::size_t(lane)] =
                i == 0 ? lowerBound : Single(float(i)) * intervalWidth / float(lastPlotColumn) + lowerBound;
            lanePoints[std::size_t(lane)] = points[std::size_t(lane)].value();
        }
        const LaneValues lanes = evaluateLanes(polynomial.coeff, polynomial.degree, lanePoints);
        for (int lane = 0; lane < columnLanes; ++lane) {
            const auto i = std::size_t(first + lane);
            evalX = points[std::size_t(lane)];
            if (lanes.beyondRange[std::size_t(lane)]) {
                evaluatePolynomial();
                if (overflowFlag == "Y") return;
            } else {
                pValue = lanes.value[std::size_t(lane)];
            }
            table.sample[i] = pValue;
            if (i == 0) {
                table.sampleMax = pValue;
                table.sampleMin = pValue;
            } else if (pValue > table.sampleMax) {
                table.sampleMax = pValue;
            } else if (pValue < table.sampleMin) {
                table.sampleMin = pValue;
            }
        }
    }
}

}  // namespace poly
