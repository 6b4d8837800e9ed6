#include "poly/workbench.h"

namespace poly {

void Workbench::sampleInterval() {
    auto& table = sampleTable;
    evalX = lowerBound;
    evaluatePolynomial();
    if (overflowFlag == "Y") return;
    table.sampleMax = pValue;
    table.sampleMin = pValue;
    table.sample[0] = pValue;
    for (int16_t i = 1; i < plotColumns; ++i) {
        // Product, quotient, sum, each rounded, so that column 639 is lowerBound + intervalWidth.
        evalX = Single(float(i)) * intervalWidth / float(lastPlotColumn) + lowerBound;
        evaluatePolynomial();
        if (overflowFlag == "Y") return;
        table.sample[std::size_t(i)] = pValue;
        if (pValue > table.sampleMax) {
            table.sampleMax = pValue;
        } else if (pValue < table.sampleMin) {
            table.sampleMin = pValue;
        }
    }
}

}  // namespace poly
