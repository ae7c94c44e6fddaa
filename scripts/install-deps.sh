#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the program need; only missing ones. With --tests
# also what the tests need beyond that: an X server, a window manager and real key presses. Further
# package names given as arguments are installed too (the packaging tools, for example).
set -euo pipefail
packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-translations-l10n fonts-dejavu-core
    libsqlite3-dev
)
if [ "${1:-}" = "--tests" ]; then
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb openbox xdotool sqlite3)
    shift
fi
packages+=("$@")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "Fehlende Pakete: ${missing[*]} — bitte als root ausführen." >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
