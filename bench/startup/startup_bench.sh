#!/usr/bin/env bash
# Start-up benchmark: process start to the first painted window, and the resident memory then, for the
# program and for three floors, in the same X server, runs taken in turn: a bare Qt Widgets window with the
# same stock controls, an empty Qt Widgets window, and the empty window with one label (the text window).
# Prints the medians, every ratio, and each budget as met or over: 1.5 times the bare window, and 1.2 times
# (memory: 3 MiB above) the empty window and the text window. Beside the times, the time each program had
# spent on a processor by then, with its ratios: the budgets are for the time, and the processor time shows
# what of a ratio is the program's own where other work on the machine makes the time swing.
#
#   startup_bench.sh OSTREL BARE_WINDOW EMPTY_WINDOW TEXT_WINDOW FIRST_PAINT [RUNS]     (RUNS defaults to 9)
set -euo pipefail
[ $# -ge 5 ] || { sed -n '2,8p' "$0"; exit 2; }
ostrel=$1 bare=$2 empty=$3 text=$4 first_paint=$5 runs=${6:-9}

. "$(dirname "$0")/session.sh"

# All four windows show the window background (Fusion's 239, 239, 239) at this spot right of their tabs.
measure() {
    rm -f "$work/app/Ostrel.ini"
    "$first_paint" 440 10 EFEFEF "$1"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run each to warm the file cache, not counted.
measure "$empty" >/dev/null
measure "$text" >/dev/null
measure "$bare" >/dev/null
measure "$work/app/ostrel" >/dev/null
: >"$work/empty" && : >"$work/text" && : >"$work/bare" && : >"$work/ostrel"
for _ in $(seq 1 "$runs"); do
    measure "$empty" >>"$work/empty"
    measure "$text" >>"$work/text"
    measure "$bare" >>"$work/bare"
    measure "$work/app/ostrel" >>"$work/ostrel"
done

for name in empty text bare ostrel; do
    printf '%s %s %s %s\n' "$name" "$(cut -d' ' -f1 "$work/$name" | median)" \
        "$(cut -d' ' -f2 "$work/$name" | median)" "$(cut -d' ' -f3 "$work/$name" | median)"
done | awk -v runs="$runs" '
{ ms[$1] = $2; kib[$1] = $3; cpu[$1] = $4 }
function verdict(over) { if (over) { any = 1; return "OVER" } return "met" }
END {
    printf "medians of %d runs: process start to first painted window, resident memory then, processor time then\n", runs
    printf "  %-14s %8.1f ms %8.1f MiB %8.1f ms\n", "empty window", ms["empty"], kib["empty"] / 1024, cpu["empty"]
    printf "  %-14s %8.1f ms %8.1f MiB %8.1f ms\n", "text window", ms["text"], kib["text"] / 1024, cpu["text"]
    printf "  %-14s %8.1f ms %8.1f MiB %8.1f ms\n", "bare window", ms["bare"], kib["bare"] / 1024, cpu["bare"]
    printf "  %-14s %8.1f ms %8.1f MiB %8.1f ms\n", "ostrel", ms["ostrel"], kib["ostrel"] / 1024, cpu["ostrel"]
    printf "  processor time: %.2fx the bare window, %.2fx the empty window, %.2fx the text window\n",
        cpu["ostrel"] / cpu["bare"], cpu["ostrel"] / cpu["empty"], cpu["ostrel"] / cpu["text"]
    t = ms["ostrel"] / ms["bare"]; m = kib["ostrel"] / kib["bare"]
    printf "  %-14s %8.2fx %-4s    %8.2fx %-4s    (budget 1.50x, 1.50x)\n", "to bare", t, verdict(t > 1.5), m, verdict(m > 1.5)
    t = ms["ostrel"] / ms["empty"]; m = (kib["ostrel"] - kib["empty"]) / 1024
    printf "  %-14s %8.2fx %-4s    %+7.1f MiB %-4s (budget 1.20x, +3.0 MiB)\n", "to empty", t, verdict(t > 1.2), m, verdict(m > 3.0)
    t = ms["ostrel"] / ms["text"]; m = (kib["ostrel"] - kib["text"]) / 1024
    printf "  %-14s %8.2fx %-4s    %+7.1f MiB %-4s (budget 1.20x, +3.0 MiB)\n", "to text", t, verdict(t > 1.2), m, verdict(m > 3.0)
    printf "  %-14s %8.2fx          %+7.1f MiB      (what the font database costs)\n", "text to empty",
        ms["text"] / ms["empty"], (kib["text"] - kib["empty"]) / 1024
    print any ? "OVER BUDGET" : "within budget"
    exit any
}'
