#!/usr/bin/env bash
# Start-up benchmark: process start to the first painted window, and the resident memory then, for the
# program, for a bare Qt Widgets window with the same stock controls and for an empty Qt Widgets window, in
# the same X server, runs taken in turn. Prints the medians and both ratios against their budgets: 1.5 times
# the bare window, and 1.2 times (memory: 3 MiB above) the empty window.
#
#   startup_bench.sh OSTREL BARE_WINDOW EMPTY_WINDOW FIRST_PAINT [RUNS]     (RUNS defaults to 9)
set -euo pipefail
[ $# -ge 4 ] || { sed -n '2,7p' "$0"; exit 2; }
ostrel=$1 bare=$2 empty=$3 first_paint=$4 runs=${5:-9}

. "$(dirname "$0")/session.sh"

# All three windows show the window background (Fusion's 239, 239, 239) at this spot right of their tabs.
measure() {
    rm -f "$work/app/Ostrel.ini"
    "$first_paint" 440 10 EFEFEF "$1"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run each to warm the file cache, not counted.
measure "$empty" >/dev/null
measure "$bare" >/dev/null
measure "$work/app/ostrel" >/dev/null
: >"$work/empty" && : >"$work/bare" && : >"$work/ostrel"
for _ in $(seq 1 "$runs"); do
    measure "$empty" >>"$work/empty"
    measure "$bare" >>"$work/bare"
    measure "$work/app/ostrel" >>"$work/ostrel"
done

empty_ms=$(cut -d' ' -f1 "$work/empty" | median)
empty_kib=$(cut -d' ' -f2 "$work/empty" | median)
bare_ms=$(cut -d' ' -f1 "$work/bare" | median)
bare_kib=$(cut -d' ' -f2 "$work/bare" | median)
ostrel_ms=$(cut -d' ' -f1 "$work/ostrel" | median)
ostrel_kib=$(cut -d' ' -f2 "$work/ostrel" | median)
awk -v runs="$runs" -v em="$empty_ms" -v ek="$empty_kib" -v bm="$bare_ms" -v bk="$bare_kib" \
    -v om="$ostrel_ms" -v ok="$ostrel_kib" 'BEGIN {
    printf "medians of %d runs: process start to first painted window, resident memory then\n", runs
    printf "  %-14s %8.1f ms %8.1f MiB\n", "empty window", em, ek / 1024
    printf "  %-14s %8.1f ms %8.1f MiB\n", "bare window", bm, bk / 1024
    printf "  %-14s %8.1f ms %8.1f MiB\n", "ostrel", om, ok / 1024
    printf "  %-14s %8.2fx      %8.2fx     (budget 1.50x)\n", "to bare", om / bm, ok / bk
    printf "  %-14s %8.2fx      %+7.1f MiB  (budget 1.20x, +3.0 MiB)\n", "to empty", om / em, (ok - ek) / 1024
    over = om / bm > 1.5 || ok / bk > 1.5 || om / em > 1.2 || (ok - ek) / 1024 > 3.0
    print over ? "OVER BUDGET" : "within budget"
    exit over
}'
