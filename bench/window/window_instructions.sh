#!/usr/bin/env bash
# Instructions per event of the window benchmarks that have a budget, a figure that other work on the machine
# does not disturb: each benchmark runs twice under callgrind, briefly and longer, counting only inside the
# benchmark, and the difference of the counts is divided by the difference of the calls of the handler the
# benchmark drives, which leaves out the window's making and the benchmark's set-up. With a second build's
# window_bench, both are measured and printed side by side. Needs valgrind.
#
#   window_instructions.sh WINDOW_BENCH [OTHER_WINDOW_BENCH]
set -euo pipefail
[ $# -ge 1 ] || { sed -n '2,7p' "$0"; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/ambrel-instructions.XXXXXX")
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work"
chmod 700 "$work"

# The benchmark and the handler whose calls count its events.
benchmarks=(
    "UpdateColorBothFlags ambrel::Form1::UpdateColor(bool, bool)"
    "SliderNotificationPainted ambrel::Form1::slClr_Scroll(int)"
    "GradientDragMovePainted ambrel::Form1::picGrad_MouseMove(int, int, float, float)"
)

# "instructions calls": everything counted inside benchmark $2 of the program $1, run for about $4 s under
# callgrind, and the calls of the handler $3 in that time.
count() {
    local out="$work/callgrind.out"
    rm -f "$out"
    valgrind --tool=callgrind --quiet --compress-strings=no --compress-pos=no --callgrind-out-file="$out" \
        "--toggle-collect=*$2(*" "$1" "--benchmark_filter=^$2\$" "--benchmark_min_time=$4" >/dev/null 2>&1
    awk -v handler="$3" '
        /^summary:/ { total = $2 }
        /^cfn=/ { called = substr($0, 5) }
        /^calls=/ { if (index(called, handler) > 0) { split(substr($0, 7), n, " "); calls += n[1] } }
        END { print total + 0, calls + 0 }' "$out"
}

per_event() {
    local short long
    short=$(count "$@" 0.05)
    long=$(count "$@" 0.5)
    awk -v s="$short" -v l="$long" 'BEGIN {
        split(s, a, " "); split(l, b, " ")
        if (b[2] > a[2]) printf "%.0f", (b[1] - a[1]) / (b[2] - a[2]); else printf "-" }'
}

printf '%-28s %12s' "instructions per event" "this"
[ $# -lt 2 ] || printf ' %12s' "other"
printf '\n'
for entry in "${benchmarks[@]}"; do
    name=${entry%% *} handler=${entry#* }
    printf '%-28s %12s' "$name" "$(per_event "$1" "$name" "$handler")"
    [ $# -lt 2 ] || printf ' %12s' "$(per_event "$2" "$name" "$handler")"
    printf '\n'
done
