#!/usr/bin/env bash
# Start-up benchmark: process start to the first painted window, and the resident memory then, for the
# program and for three floors, in the same X server, runs taken in turn: a bare Qt Widgets window with the
# same stock controls, an empty Qt Widgets window, and the empty window with one label (the text window).
# Beside the times, the time each program had spent on a processor by then. Prints the medians and marks each
# budget met or over: time within 1.25 times the bare window's, memory within 4 MiB of it. Exits 0 either way:
# a figure over its budget is a finding, not a broken build. With OTHER_OSTREL (another build of the program)
# that one is measured in the same runs and compared the same way.
#
#   startup_bench.sh OSTREL BARE_WINDOW EMPTY_WINDOW TEXT_WINDOW FIRST_PAINT [RUNS [OTHER_OSTREL]]
#   (RUNS defaults to 9)
set -euo pipefail
[ $# -ge 5 ] || { sed -n '2,11p' "$0"; exit 2; }
ostrel=$1 bare=$2 empty=$3 text=$4 first_paint=$5 runs=${6:-9} other=${7:-}

. "$(dirname "$0")/session.sh"

programs=(empty text bare ostrel)
declare -A command=([empty]=$empty [text]=$text [bare]=$bare [ostrel]=$work/app/ostrel)
if [ -n "$other" ]; then
    mkdir -p "$work/other"
    cp "$other" "$work/other/ostrel"
    programs+=(other)
    command[other]=$work/other/ostrel
fi

# Every window shows the window background (Fusion's 239, 239, 239) at this spot right of their tabs.
measure() {
    rm -f "$work/app/Ostrel.ini" "$work/other/Ostrel.ini"
    "$first_paint" 440 10 EFEFEF "$1"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run each to warm the file cache, not counted.
for name in "${programs[@]}"; do
    measure "${command[$name]}" >/dev/null
    : >"$work/$name.runs"
done
for _ in $(seq 1 "$runs"); do
    for name in "${programs[@]}"; do
        measure "${command[$name]}" >>"$work/$name.runs"
    done
done

for name in "${programs[@]}"; do
    printf '%s %s %s %s\n' "$name" "$(cut -d' ' -f1 "$work/$name.runs" | median)" \
        "$(cut -d' ' -f2 "$work/$name.runs" | median)" "$(cut -d' ' -f3 "$work/$name.runs" | median)"
done | awk -v runs="$runs" '
{ ms[$1] = $2; kib[$1] = $3; cpu[$1] = $4; order[++n] = $1 }
function verdict(over) { return over ? "OVER" : "met" }
END {
    label["empty"] = "empty window"; label["text"] = "text window"; label["bare"] = "bare window"
    label["ostrel"] = "ostrel"; label["other"] = "other ostrel"
    printf "medians of %d runs: process start to first painted window, resident memory then, processor time then\n", runs
    for (i = 1; i <= n; ++i) {
        p = order[i]
        printf "  %-14s %8.1f ms %8.1f MiB %8.1f ms\n", label[p], ms[p], kib[p] / 1024, cpu[p]
    }
    for (i = 1; i <= n; ++i) {
        p = order[i]
        if (p != "ostrel" && p != "other") continue
        t = ms[p] / ms["bare"]; m = (kib[p] - kib["bare"]) / 1024
        printf "  %-14s time %.2fx the bare window: %-4s (budget 1.25x); memory %+.1f MiB: %-4s (budget +4.0 MiB); processor time %.2fx\n",
            label[p], t, verdict(t > 1.25), m, verdict(m > 4.0), cpu[p] / cpu["bare"]
    }
}'
