#!/usr/bin/env bash
# Builds and runs the benchmarks (Release), five repetitions of each case with their mean, median
# and spread. Extra arguments go to Google Benchmark and win over these defaults, for example:
# scripts/bench.sh --benchmark_filter=TipsLesen --benchmark_repetitions=1
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j2 --target quotenblick_bench
out=build/bench-last.txt
# Run from its build folder: a build through ccache with base_dir names the data files relative to it.
(cd build/bench && QT_QPA_PLATFORM=offscreen ./quotenblick_bench --benchmark_repetitions=5 \
    --benchmark_display_aggregates_only=true "$@") | tee "$out"
# Start-up is judged against the bare read of the same stored tips (goal: at most 3 times).
awk '$1 == "BM_Startup/30000_median" || $1 == "BM_Startup/30000" { s = $2 }
     $1 == "BM_LimitStartup/30000_median" || $1 == "BM_LimitStartup/30000" { l = $2 }
     END { if (s && l) printf "BM_Startup/30000 / BM_LimitStartup/30000 = %.2f (Ziel: höchstens 3)\n", s / l }' "$out"
