#!/usr/bin/env bash
# Pick start-up benchmark: `ostrel --pick` from the start of its process to the pointer grabbed with the
# crosshair (the pick ready for a click: pick_ready), against a bare Qt Widgets window's start to its first
# painted window (first_paint), in the same X server, runs taken in turn. A pick bound to a key must feel
# instant: the budget is 1.2 times the bare window. The main window is never built on that path.
#
#   pick_bench.sh OSTREL BARE_WINDOW FIRST_PAINT PICK_READY [RUNS]     (RUNS defaults to 9)
set -euo pipefail
[ $# -ge 4 ] || { sed -n '2,7p' "$0"; exit 2; }
ostrel=$1 bare=$2 first_paint=$3 pick_ready=$4 runs=${5:-9}

. "$(dirname "$0")/session.sh"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run each to warm the file cache, not counted.
"$first_paint" 440 10 EFEFEF "$bare" >/dev/null
"$pick_ready" "$work/app/ostrel" --pick >/dev/null 2>&1
: >"$work/bare" && : >"$work/pick"
for _ in $(seq 1 "$runs"); do
    "$first_paint" 440 10 EFEFEF "$bare" >>"$work/bare"
    "$pick_ready" "$work/app/ostrel" --pick >>"$work/pick" 2>/dev/null
done
[ ! -e "$work/app/Ostrel.ini" ] && [ ! -e "$work/app/Ostrel.gpl" ] || { echo "--pick wrote a file" >&2; exit 1; }

printf '%s %s %s\n' "$(cut -d' ' -f1 "$work/bare" | median)" "$(cut -d' ' -f1 "$work/pick" | median)" \
    "$(cut -d' ' -f3 "$work/bare" | median) $(cut -d' ' -f3 "$work/pick" | median)" | awk -v runs="$runs" '
{
    printf "medians of %d runs: process start to ready, processor time then\n", runs
    printf "  %-28s %8.1f ms %8.1f ms\n", "bare window, first paint", $1, $3
    printf "  %-28s %8.1f ms %8.1f ms\n", "ostrel --pick, crosshair", $2, $4
    t = $2 / $1
    over = (t > 1.2)
    printf "  %-28s %8.2fx %s (budget 1.20x)\n", "to bare", t, (over ? "OVER" : "met")
    exit over
}'
