#!/usr/bin/env bash
# Builds the Debian package build-package/quotenblick_<version>_amd64.deb (Release) with CPack.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh dpkg-dev file
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DQUOTENBLICK_TESTS=OFF -DQUOTENBLICK_BENCH=OFF
cmake --build build-package -j2
rm -f build-package/quotenblick_*.deb
(cd build-package && cpack -G DEB)
ls build-package/quotenblick_*.deb
