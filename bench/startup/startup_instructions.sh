#!/usr/bin/env bash
# Start-up in instructions, a figure that other work on the machine does not disturb: each program runs once
# under callgrind in a private Xvfb server, and the instructions up to the end of its first flush of a painted
# window to the screen are counted. Prints them for the program and for the floors given (the empty Qt
# Widgets window, and where given the text window and the bare window), and the program's ratio to each.
# Needs valgrind.
#
#   startup_instructions.sh OSTREL EMPTY_WINDOW FIRST_PAINT [BARE_WINDOW [TEXT_WINDOW]]
set -euo pipefail
[ $# -ge 3 ] || { sed -n '2,8p' "$0"; exit 2; }
ostrel=$1 empty=$2 first_paint=$3 bare=${4:-} text=${5:-}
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
text_ir=""
[ -z "$text" ] || text_ir=$(count text "$text")
bare_ir=""
[ -z "$bare" ] || bare_ir=$(count bare "$bare")
ostrel_ir=$(count ostrel "$work/app/ostrel")
awk -v e="$empty_ir" -v t="$text_ir" -v b="$bare_ir" -v o="$ostrel_ir" 'BEGIN {
    print "instructions from process start to the end of the first flush of the painted window"
    printf "  %-14s %8.1f M\n", "empty window", e / 1e6
    if (t != "") printf "  %-14s %8.1f M   %.2fx the empty window\n", "text window", t / 1e6, t / e
    if (b != "") printf "  %-14s %8.1f M\n", "bare window", b / 1e6
    printf "  %-14s %8.1f M   %.2fx the empty window", "ostrel", o / 1e6, o / e
    if (t != "") printf ", %.2fx the text window", o / t
    if (b != "") printf ", %.2fx the bare window", o / b
    printf "\n"
}'
