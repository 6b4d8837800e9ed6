#include "poly/workbench.h"

namespace poly {

void Workbench::sampleInterval() {
    auto& table = sampleTable;
    evaluation.evalX = interval.lowerBound;
    evaluatePolynomial();
    if (evaluation.overflowFlag == "Y") return;
    table.sampleMax = evaluation.pValue;
    table.sampleMin = evaluation.pValue;
    table.sample[0] = evaluation.pValue;
    for (int16_t i = 1; i < plotColumns; ++i) {
        // Product, quotient, sum, each rounded, so that column 639 is lowerBound + intervalWidth.
        evaluation.evalX =
            Single(float(i)) * plotter.intervalWidth / float(lastPlotColumn) + interval.lowerBound;
        evaluatePolynomial();
        if (evaluation.overflowFlag == "Y") return;
        table.sample[std::size_t(i)] = evaluation.pValue;
        if (evaluation.pValue > table.sampleMax) {
            table.sampleMax = evaluation.pValue;
        } else if (evaluation.pValue < table.sampleMin) {
            table.sampleMin = evaluation.pValue;
        }
    }
}

}  // namespace poly
