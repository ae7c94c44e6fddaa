#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given seconds (default 20) from
# its seed corpus in fuzz/corpus/<target>/. Fails when a target finds a crash; the input is kept
# in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
bash scripts/install-deps.sh --tests
if ! command -v clang++ >/dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q "ok installed"; then
    if [ "$(id -u)" -ne 0 ]; then echo "clang and libclang-rt-14-dev are needed — bitte als root ausführen." >&2; exit 1; fi
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
fi
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUOTENBLICK_FUZZ=ON \
    -DQUOTENBLICK_TESTS=OFF -DQUOTENBLICK_BENCH=OFF -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build build-fuzz -j2
root=$(pwd)
mkdir -p build-fuzz/findings
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen
status=0
for target in "$root"/build-fuzz/fuzz/*_fuzz; do
    name=$(basename "$target")
    work="$root/build-fuzz/corpus/$name"
    seeds="$root/fuzz/corpus/${name%_fuzz}"
    mkdir -p "$work" "$seeds"
    echo "== $name (${seconds}s)"
    set +e
    "$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$root/build-fuzz/findings/$name-" \
        "$work" "$seeds" > "$root/build-fuzz/$name.log" 2>&1
    rc=$?
    set -e
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY" "$root/build-fuzz/$name.log" || true
    if [ $rc -ne 0 ]; then
        tail -n 40 "$root/build-fuzz/$name.log"
        echo "!! $name failed (exit $rc); inputs kept in build-fuzz/findings/"
        status=1
    fi
done
exit $status
