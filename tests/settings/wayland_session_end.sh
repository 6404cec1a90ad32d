#!/usr/bin/env bash
# On Wayland alone (no DISPLAY, no QT_QPA_PLATFORM: a usable WAYLAND_DISPLAY is enough to start), SIGTERM
# ends the program with its settings written; the saved position, which the compositor does not let a window
# take, is written back as it was read. Ends that run none of the program's code (the compositor's death, which
# Qt answers with _exit; SIGKILL) leave the file Exit would have written, once the window has been still for a
# moment after a change.
# $1 the program.
set -euo pipefail
program=$1
. "$(dirname "$0")/../support/wayland_session.sh" ambrel-wayland-end "ambrel-end-$$"
unset QT_QPA_PLATFORM
mkdir "$work/app"
cp "$program" "$work/app/ostrel"
ini="$work/app/Ostrel.ini"

# Starts the program on a file with five keys, with its arguments, and waits for its window on the
# compositor.
launch() {
    printf '%s\n' "[Color]" "Color0=77" "Color1=5" "[View]" "Format=1" "Left=3000" "Top=2250" >"$ini"
    WAYLAND_DEBUG=client "$work/app/ostrel" "$@" 2>"$work/client.log" &
    app=$!
    pids+=("$app")
    wait_for grep -q 'wl_surface@[0-9]*\.attach' "$work/client.log" ||
        fail "no Wayland window was shown: $(grep -v '^\[' "$work/client.log" | head -3)"
}
# Waits for the program's end; $1 the exit status expected, $2 what ended it.
gone() {
    local status=0
    wait_for sh -c "! kill -0 $app 2>/dev/null" || fail "$2: the program did not end"
    wait "$app" || status=$?
    app=""
    [ "$status" = "$1" ] || fail "$2: exit status $status, expected $1"
}
ended() {
    gone "$@"
    # The keys it read, and every other key added in its order.
    local expected
    expected=$(printf '%s\n' "[Color]" "Color0=77" "Color1=5" "Color2=0" "Brightness=0" "Gradient0=1357" \
        "Gradient1=0" "[View]" "Format=1" "Left=3000" "Top=2250" "Tab=1" "RGB Mode=0" "Active Gradient=0")
    [ "$(cat "$ini")" = "$expected" ] || fail "$2: the settings file holds: $(cat "$ini")"
}

start_compositor
launch
kill -TERM "$app"
ended 0 "SIGTERM"

# A colour chosen on the command line is a change: what Exit writes then, and what the idle save leaves.
launch --color '#102030'
kill -TERM "$app"
gone 0 "SIGTERM after --color"
cp "$ini" "$work/exit.ini"
grep -qx 'Color0=16' "$work/exit.ini" || fail "--color was not written: $(cat "$work/exit.ini")"
for end in compositor KILL; do
    launch --color '#102030'
    E2E_TIMEOUT=10 wait_for sh -c "! grep -qx 'Color0=77' '$ini'" || fail "$end: nothing was written while still"
    if [ "$end" = compositor ]; then
        compositor=${pids[0]}
        kill -KILL "$compositor"
        gone 1 "the compositor's death"
        wait "$compositor" 2>/dev/null || true
        # A killed compositor leaves its socket behind: the next one must not be taken as started before
        # it listens. It takes the dead one's place at the head of the list.
        rm -f "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY.lock"
        pids=("${pids[@]:1}")
        start_compositor
        pids=("${pids[-1]}" "${pids[@]:0:${#pids[@]}-1}")
    else
        kill -KILL "$app"
        gone 137 "SIGKILL"
    fi
    cmp -s "$work/exit.ini" "$ini" || fail "$end: another file than Exit's: $(diff "$work/exit.ini" "$ini")"
done

echo "wayland session end: ok"
