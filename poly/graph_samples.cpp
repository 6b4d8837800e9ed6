/*
 * Stores the current evaluation as one column's sample and widens the running extremes, which
 * column 0 restarts, so column 0 must come first.
 */
#include "poly/workbench.h"

namespace poly {

void Workbench::keepSample(int16_t column) {
    auto& table = sampleTable;
    const Single value = evaluation.pValue;
    table.sample[std::size_t(column)] = value;
    if (column == 0) {
        table.sampleMax = value;
        table.sampleMin = value;
    } else if (value > table.sampleMax) {
        table.sampleMax = value;
    } else if (value < table.sampleMin) {
        table.sampleMin = value;
    }
}

}  // namespace poly
