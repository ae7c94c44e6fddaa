#!/usr/bin/env bash
# Builds and runs the benchmarks (Release). Extra arguments go to Google Benchmark,
# for example: scripts/bench.sh --benchmark_filter=TipsLesen
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j2 --target quotenblick_bench
QT_QPA_PLATFORM=offscreen ./build/bench/quotenblick_bench "$@"
