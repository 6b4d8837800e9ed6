#!/usr/bin/env bash
# Builds the package with its benchmarks, optimised, and runs them all; options are passed
# on to the benchmark program (for example --benchmark_filter=Plot). BENCH_BUILD_FOLDER
# chooses the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BENCH_BUILD_FOLDER:-build/bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DWITH_BENCHMARKS=ON -DWITH_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target unit_benchmarks >/dev/null
exec "$build/bench/unit_benchmarks" "$@"
