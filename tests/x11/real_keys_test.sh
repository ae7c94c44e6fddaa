#!/usr/bin/env bash
# The program under a real X server and window manager, driven by real key presses (xdotool): a tip
# typed with Enter between the fields and added with Enter, a draw typed and evaluated with Enter,
# the hits carried into the totals with Enter on the focused button, "Ende" through the menu's
# access keys. The store then holds the tip, the draw and the totals.
set -euo pipefail
program="$1"
for tool in Xvfb openbox xdotool sqlite3; do
    command -v "$tool" >/dev/null || { echo "$tool fehlt (scripts/install-deps.sh installiert es)"; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

display=""
for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "kein freies Display"; exit 1; }
Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/cwd"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
(cd "$work/cwd" && exec "$program") >"$work/program.log" 2>&1 &
app=$!
pids+=($app)

window=$(timeout 20 xdotool search --sync --name "Lotto 6 aus 49" | head -1)
xdotool windowactivate --sync "$window"
sleep 0.5
key() { xdotool key --delay 80 "$@"; sleep 0.3; }
typed() { xdotool type --delay 80 "$1"; sleep 0.2; }

# "Tipp Anordnung" → "Tipp Eingabeart" → "Zahleneingabe": the number fields, the first one focused.
key alt+t
key e
key z
for n in 3 5 10 14 25 49; do typed "$n"; key Return; done
# The Superzahl list has the focus: the fourth choice is 3.
key Down Down Down Down
key Return

# "Lotto" → ""gezogene Zahlen" löschen" leaves the focus in the first draw field.
key alt+l
key g
for n in 3 5 10 14 25 49 7 3; do typed "$n"; key Return; done
# "Auswertung fertig." closes with Enter.
timeout 10 xdotool search --sync --name "^\.\.\.Fertig$" >/dev/null
key Return
# From the first draw field to the button that carries the hits into the totals.
for _ in $(seq 19); do key Tab; done
key Return
key alt+l
key e
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then echo "das Programm hat sich nicht beendet"; exit 1; fi

store="$XDG_CONFIG_HOME/Quotenblick/lotto-einstellungen.sqlite"
value() { sqlite3 "$store" "SELECT value FROM entries WHERE key = '$1'"; }
fail=0
check() {
    if [ "$(value "$1")" != "$2" ]; then
        echo "FEHLER: $1 ist \"$(value "$1")\", erwartet \"$2\""
        fail=1
    fi
}
check Tip0 "03  05  10  14  25  49  - 3"
check Zahl0 "03"
check Zahl5 "49"
check Zahl7 "3"
check "TrefferZähler8" "1"
check "TrefferZähler1" "0"
[ "$fail" -eq 0 ] || { sqlite3 "$store" "SELECT section, key, value FROM entries"; cat "$work/program.log"; exit 1; }
echo "ok"
