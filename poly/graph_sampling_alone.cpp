// The plotter's sampling in a web page, whose module has no vector instructions: each column
// evaluated by itself (graph_sampling.cpp takes four at a time).
#include "poly/workbench.h"

namespace poly {

void Workbench::sampleInterval() {
    for (int16_t i = 0; i < plotColumns; ++i) {
        // Product, quotient, sum, each rounded, so that column 639 is lowerBound + intervalWidth.
        evaluation.evalX =
            i == 0 ? interval.lowerBound
                   : Single(float(i)) * plotter.intervalWidth / float(lastPlotColumn) + interval.lowerBound;
        evaluatePolynomial();
        if (evaluation.overflowFlag == "Y") return;
        keepSample(i);
    }
}

}  // namespace poly
