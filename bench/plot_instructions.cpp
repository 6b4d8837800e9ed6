// The plotter, its sampling and the bare float loop once each, for each polynomial and
// interval of plot_setting.h, with callgrind collecting only while one of them runs and
// writing a dump after each, named "CASE routine"; bench/instructions.sh runs it under
// callgrind and reads the dumps. Instruction counts are the same from run to run, where
// times on a shared machine are not.
#include <valgrind/callgrind.h>

#include <cstdio>
#include <string>

#include "plot_setting.h"

namespace {

template <class Routine>
void counted(const std::string& name, Routine&& routine) {
    // Once before, so that the count is of a warm run, as a plot after the first is.
    routine();
    CALLGRIND_TOGGLE_COLLECT;
    routine();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(name.c_str());
}

struct PlotCase {
    const char* name;
    bench::PlotInterval interval;
    bench::Coefficients kind;
};

constexpr PlotCase plotCases[] = {
    {"all-coefficients,[-1.05,1.05]", bench::throughZero, bench::Coefficients::All},
    {"all-coefficients,[.45,1.05]", bench::rightOfZero, bench::Coefficients::All},
    {"x^99,[-1.05,1.05]", bench::throughZero, bench::Coefficients::HighestOnly},
    {"x^99,[.45,1.05]", bench::rightOfZero, bench::Coefficients::HighestOnly},
};

}  // namespace

int main() {
    for (const PlotCase& plot : plotCases) {
        const auto coefficients = bench::degree99Coefficients(plot.kind);
        bench::FloatSamples samples{};
        bench::PlotSetting setting(plot.interval, plot.kind);
        const std::string name = plot.name;
        counted(name + " bare",
                [&] { bench::bareFloatEvaluation(coefficients, samples, plot.interval.lowerEnd); });
        counted(name + " evaluation", [&] { setting.bench.sampleInterval(); });
        counted(name + " graph", [&] { setting.bench.plotGraph(); });
        if (!setting.bench.evaluation.overflowFlag.empty()) {
            std::fprintf(stderr, "%s overflowed; the counts need a complete plot\n", plot.name);
            return 1;
        }
    }
    return 0;
}
