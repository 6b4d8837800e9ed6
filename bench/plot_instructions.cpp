// The plotter, its sampling and the bare float loop once each, with callgrind collecting
// only while one of them runs and writing a dump after each; bench/instructions.sh runs it
// under callgrind and reads the dumps. Instruction counts are the same from run to run,
// where times on a shared machine are not.
#include <valgrind/callgrind.h>

#include <cstdio>

#include "plot_setting.h"

namespace {

template <class Routine>
void counted(const char* name, Routine&& routine) {
    // Once before, so that the count is of a warm run, as a plot after the first is.
    routine();
    CALLGRIND_TOGGLE_COLLECT;
    routine();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(name);
}

}  // namespace

int main() {
    const auto coefficients = bench::degree99Coefficients();
    bench::FloatSamples samples{};
    bench::PlotSetting setting;
    counted("bare", [&] { bench::bareFloatEvaluation(coefficients, samples); });
    counted("evaluation", [&] { setting.bench.sampleInterval(); });
    counted("graph", [&] { setting.bench.plotGraph(); });
    if (!setting.bench.evaluation.overflowFlag.empty()) {
        std::fputs("the polynomial overflowed; the counts need a complete plot\n", stderr);
        return 1;
    }
    return 0;
}
