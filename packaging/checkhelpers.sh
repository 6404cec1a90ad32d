# Sourced by the package checks: failing, waiting, and the program's window found and ended with Exit under
# the caller's X server.
fail() { echo "FAIL: $*" >&2; exit 1; }
# How long a step waits for what it expects, in seconds, as in the end-to-end scenarios: generous, for a
# loaded machine; a step that holds returns at once.
timeout=${E2E_TIMEOUT:-30}
# Runs the command until it succeeds or the time is up (then fails).
wait_for() {
    local deadline=$((SECONDS + timeout))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

# Whether the program of process $1 shows a window of the class $2, whose id then goes into `wid`; fails,
# showing its output (the file $3), once the program has ended.
window_shown() {
    wid=$(xdotool search --onlyvisible --class "^$2\$" 2>/dev/null | head -n 1)
    [ -n "$wid" ] && return 0
    kill -0 "$1" 2>/dev/null || { cat "$3" >&2; fail "the program ended before showing a window"; }
    return 1
}

# Clicks Exit (at "x y" $2 in the window `wid`) and waits for the program of process $1 to end with 0; its
# output is in the file $3.
exit_by_button() {
    # shellcheck disable=SC2086
    xdotool mousemove --window "$wid" $2 click 1
    wait_for ended "$1" || { kill "$1"; fail "the program did not end on Exit"; }
    wait "$1" || fail "the program exited with $?: $(cat "$3")"
}
ended() { ! kill -0 "$1" 2>/dev/null; }
