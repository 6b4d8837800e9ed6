#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test, then again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-packages.sh
ensure_packages "${build_packages[@]}" "${test_packages[@]}"
jobs=$(nproc)

run_suite() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -DWARNINGS_AS_ERRORS=ON "$@"
    cmake --build "$folder" -j "$jobs"
    ctest --test-dir "$folder" --output-on-failure -j "$jobs" --timeout 600
}

run_suite build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DWITH_SANITIZERS=ON
