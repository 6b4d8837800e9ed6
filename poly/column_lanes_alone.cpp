// The columns of a web page's graph, each evaluated by itself: see column_lanes.h.
#include "poly/column_lanes.h"

namespace poly {

LaneValues evaluateLanes(const std::array<console::Single, 100>&, int16_t,
                         const std::array<float, columnLanes>&) {
    LaneValues lanes;
    lanes.evaluateAlone.fill(true);
    return lanes;
}

}  // namespace poly
