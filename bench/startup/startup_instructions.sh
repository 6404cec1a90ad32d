#!/usr/bin/env bash
# Start-up in instructions, a figure that other work on the machine does not disturb: each program runs once
# under callgrind in a private Xvfb server, and the instructions up to the end of its first flush of a painted
# window to the screen are counted. Prints them for the program and for the empty Qt Widgets window, and
# their ratio. Needs valgrind.
#
#   startup_instructions.sh OSTREL EMPTY_WINDOW FIRST_PAINT [BARE_WINDOW]
set -euo pipefail
[ $# -ge 3 ] || { sed -n '2,7p' "$0"; exit 2; }
ostrel=$1 empty=$2 first_paint=$3 bare=${4:-}
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }

. "$(dirname "$0")/session.sh"

# The first dump callgrind writes holds everything up to the end of the first flush.
count() {
    local name=$1 program=$2
    rm -f "$work/app/Ostrel.ini" "$work/$name".*
    "$first_paint" 440 10 EFEFEF "$(command -v valgrind)" --tool=callgrind --quiet \
        --callgrind-out-file="$work/$name" '--dump-after=QWidgetRepaintManager::flush*' "$program" >/dev/null
    local first
    first=$(ls "$work/$name".* 2>/dev/null | sort -t. -k2 -n | head -n 1)
    [ -n "$first" ] || { echo "$name: no dump after a flush" >&2; exit 1; }
    awk '/^summary:/ { print $2; exit }' "$first"
}

empty_ir=$(count empty "$empty")
ostrel_ir=$(count ostrel "$work/app/ostrel")
bare_ir=""
[ -z "$bare" ] || bare_ir=$(count bare "$bare")
awk -v e="$empty_ir" -v o="$ostrel_ir" -v b="$bare_ir" 'BEGIN {
    print "instructions from process start to the end of the first flush of the painted window"
    printf "  %-14s %8.1f M\n", "empty window", e / 1e6
    if (b != "") printf "  %-14s %8.1f M\n", "bare window", b / 1e6
    printf "  %-14s %8.1f M   %.2fx the empty window\n", "ostrel", o / 1e6, o / e
}'
