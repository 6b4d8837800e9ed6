#!/usr/bin/env bash
# Builds the package and starts its menu program; options are passed on (see --help).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-packages.sh
ensure_packages "${build_packages[@]}"
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DWITH_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)" >/dev/null
exec build/release/bin/tarvelin "$@"
