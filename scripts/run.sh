#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUOTENBLICK_TESTS=OFF -DQUOTENBLICK_BENCH=OFF
cmake --build build -j2 --target quotenblick
exec ./build/src/quotenblick
