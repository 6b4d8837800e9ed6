#include "poly/column_lanes.h"
#include "poly/workbench.h"

namespace poly {

static_assert(plotColumns % columnLanes == 0, "the columns come in whole groups of lanes");

void Workbench::sampleInterval() {
    // Four columns at a time, each as evaluatePolynomial would give it; only a column whose
    // evaluation went beyond the range is evaluated again by it, to overflow there.
    for (int16_t first = 0; first < plotColumns; first = int16_t(first + columnLanes)) {
        std::array<Single, columnLanes> points;
        std::array<float, columnLanes> lanePoints{};
        for (int lane = 0; lane < columnLanes; ++lane) {
            const int16_t i = int16_t(first + lane);
            // Product, quotient, sum, each rounded, so that column 639 is lowerBound + intervalWidth.
            points[std::size_t(lane)] =
                i == 0
                    ? interval.lowerBound
                    : Single(float(i)) * plotter.intervalWidth / float(lastPlotColumn) + interval.lowerBound;
            lanePoints[std::size_t(lane)] = points[std::size_t(lane)].value();
        }
        const LaneValues lanes = evaluateLanes(polynomial.coeff, polynomial.degree, lanePoints);
        for (int lane = 0; lane < columnLanes; ++lane) {
            evaluation.evalX = points[std::size_t(lane)];
            if (lanes.evaluateAlone[std::size_t(lane)]) {
                evaluatePolynomial();
                if (evaluation.overflowFlag == "Y") return;
            } else {
                evaluation.pValue = lanes.value[std::size_t(lane)];
            }
            keepSample(int16_t(first + lane));
        }
    }
}

}  // namespace poly
