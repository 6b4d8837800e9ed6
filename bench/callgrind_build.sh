# Sourced by the instruction-count scripts: the optimised build with the benchmarks in
# BENCH_BUILD_FOLDER (build/bench unless it is set), as for bench/run.sh, with callgrind
# there to count. Builds the targets given as arguments.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${BENCH_BUILD_FOLDER:-build/bench}
if ! command -v valgrind >/dev/null; then
    echo "valgrind is missing. Install it with: apt-get install -y valgrind" >&2
    exit 1
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DWITH_BENCHMARKS=ON -DWITH_TESTS=OFF >/dev/null
cmake --build "$build" -j "${BUILD_JOBS:-$(nproc)}" --target "$@" >/dev/null
