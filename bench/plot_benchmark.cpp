// The plotter of a degree-99 polynomial, and its sampling alone, against the bare float
// loop over the same 640 points: what the checked arithmetic and the drawing add to the
// sums. Each ratio times the bare loop for as many iterations again.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>

#include "plot_setting.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double secondsOf(benchmark::IterationCount iterations, const std::function<void()>& routine) {
    const auto start = Clock::now();
    for (benchmark::IterationCount i = 0; i < iterations; ++i) {
        routine();
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double bareSeconds(benchmark::IterationCount iterations) {
    const auto coefficients = degree99Coefficients();
    FloatSamples samples{};
    return secondsOf(iterations, [&] {
        bareFloatEvaluation(coefficients, samples);
        benchmark::DoNotOptimize(samples.data());
    });
}

void BareFloatHornerOf640Points(benchmark::State& state) {
    const auto coefficients = degree99Coefficients();
    FloatSamples samples{};
    for (auto _ : state) {
        bareFloatEvaluation(coefficients, samples);
        benchmark::DoNotOptimize(samples.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BareFloatHornerOf640Points)->Unit(benchmark::kMicrosecond);

// The plotter's sampling: 640 guarded evaluations of the polynomial and the extremes.
void CheckedEvaluationOf640Points(benchmark::State& state) {
    PlotSetting setting;
    const auto start = Clock::now();
    for (auto _ : state) {
        setting.bench.sampleInterval();
        benchmark::ClobberMemory();
    }
    const std::chrono::duration<double> checked = Clock::now() - start;
    if (!setting.bench.evaluation.overflowFlag.empty()) {
        state.SkipWithError("the polynomial overflowed; the comparison needs every column");
        return;
    }
    state.counters["per_bare"] = checked.count() / bareSeconds(state.iterations());
}
BENCHMARK(CheckedEvaluationOf640Points)->Unit(benchmark::kMicrosecond);

void PlotGraphDegree99(benchmark::State& state) {
    PlotSetting setting;
    const auto start = Clock::now();
    for (auto _ : state) {
        setting.bench.plotGraph();
        benchmark::ClobberMemory();
    }
    const std::chrono::duration<double> plot = Clock::now() - start;
    if (!setting.bench.evaluation.overflowFlag.empty()) {
        state.SkipWithError("the polynomial overflowed; the comparison needs a complete plot");
        return;
    }
    state.counters["per_bare"] = plot.count() / bareSeconds(state.iterations());
}
BENCHMARK(PlotGraphDegree99)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
