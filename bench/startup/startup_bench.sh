#!/usr/bin/env bash
# Start-up benchmark: process start to the first painted window, and the resident memory then, for the
# program and for a bare Qt Widgets window with the same stock controls, in the same X server, runs taken in
# turn. Prints the medians and the ratio against the budget of 1.5 times the bare window.
#
#   startup_bench.sh OSTREL BARE_WINDOW FIRST_PAINT [RUNS]     (RUNS defaults to 7)
set -euo pipefail
[ $# -ge 3 ] || { sed -n '2,6p' "$0"; exit 2; }
ostrel=$1 bare=$2 first_paint=$3 runs=${4:-7}

work=$(mktemp -d "${TMPDIR:-/tmp}/ambrel-startup.XXXXXX")
xvfb_pid=""
cleanup() {
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display number itself.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 200); do
    if [ -s "$work/display" ]; then
        DISPLAY=":$(head -n 1 "$work/display")"
        export DISPLAY
        xdpyinfo >/dev/null 2>&1 && break
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || { xvfb_pid=""; break; }
    sleep 0.05
done
{ [ -n "$xvfb_pid" ] && xdpyinfo >/dev/null 2>&1; } || { echo "no X server could be started" >&2; exit 1; }

# The program in a folder of its own, started each time without a settings file, as on a first run.
mkdir -p "$work/app" "$work/runtime"
cp "$ostrel" "$work/app/ostrel"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE

# Both windows show the window background (Fusion's 239, 239, 239) at this spot right of their tabs.
measure() {
    rm -f "$work/app/Ostrel.ini"
    "$first_paint" 440 10 EFEFEF "$1"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run each to warm the file cache, not counted.
measure "$bare" >/dev/null
measure "$work/app/ostrel" >/dev/null
: >"$work/bare" && : >"$work/ostrel"
for _ in $(seq 1 "$runs"); do
    measure "$bare" >>"$work/bare"
    measure "$work/app/ostrel" >>"$work/ostrel"
done

bare_ms=$(cut -d' ' -f1 "$work/bare" | median)
bare_kib=$(cut -d' ' -f2 "$work/bare" | median)
ostrel_ms=$(cut -d' ' -f1 "$work/ostrel" | median)
ostrel_kib=$(cut -d' ' -f2 "$work/ostrel" | median)
awk -v runs="$runs" -v bm="$bare_ms" -v bk="$bare_kib" -v om="$ostrel_ms" -v ok="$ostrel_kib" 'BEGIN {
    printf "medians of %d runs: process start to first painted window, resident memory then\n", runs
    printf "  %-12s %8.1f ms %8.1f MiB\n", "bare window", bm, bk / 1024
    printf "  %-12s %8.1f ms %8.1f MiB\n", "ostrel", om, ok / 1024
    printf "  %-12s %8.2fx      %8.2fx   (budget 1.50x)\n", "ratio", om / bm, ok / bk
    over = om / bm > 1.5 || ok / bk > 1.5
    print over ? "OVER BUDGET" : "within budget"
    exit over
}'
