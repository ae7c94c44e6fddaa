#!/usr/bin/env bash
# Builds the package and checks it as a user would get it: desktop entry and metadata validated,
# installed with apt-get, the installed program asked for its version and started once offscreen
# (it must come up and end by itself), then removed again. Needs root.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh desktop-file-utils appstream
if dpkg-query -W -f='${Status}' quotenblick 2>/dev/null | grep -q "install ok installed"; then
    echo "quotenblick ist schon installiert; die Prüfung würde es entfernen." >&2
    exit 1
fi
bash scripts/package.sh
debs=(build-package/quotenblick_*_amd64.deb)
deb="$(pwd)/${debs[0]}"
version=$(dpkg-deb -f "$deb" Version)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "== $(basename "$deb")"
dpkg-deb -c "$deb"
dpkg-deb -f "$deb" Depends
dpkg-deb -x "$deb" "$work/root"
echo "== desktop-file-validate"
desktop-file-validate "$work/root/usr/share/applications/quotenblick.desktop"
echo "desktop entry valid"
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml

echo "== apt-get install"
trap 'DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq quotenblick >/dev/null || true; rm -rf "$work"' EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/quotenblick --version)
if [ "$answer" != "Quotenblick $version" ]; then
    echo "!! quotenblick --version answered \"$answer\", expected \"Quotenblick $version\"" >&2
    exit 1
fi
echo "$answer"

echo "== installed program started offscreen once"
mkdir -p "$work/home" && mkdir -m 700 "$work/run"
status=0
(cd "$work/home" && HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run" \
    QT_QPA_PLATFORM=offscreen timeout 60 /usr/bin/quotenblick --probestart) || status=$?
if [ $status -ne 0 ] || [ ! -f "$work/home/.config/Quotenblick/lotto-einstellungen.sqlite" ]; then
    echo "!! the installed program did not start and end cleanly (exit $status; 124: still running after 60 s)" >&2
    exit 1
fi
echo "came up and ended with exit code 0"

echo "== apt-get remove"
DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq quotenblick
trap 'rm -rf "$work"' EXIT
if [ -e /usr/bin/quotenblick ]; then
    echo "!! /usr/bin/quotenblick is still there after removing the package" >&2
    exit 1
fi
echo "package check passed"
