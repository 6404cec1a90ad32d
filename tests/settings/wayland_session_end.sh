#!/usr/bin/env bash
# On Wayland alone (no DISPLAY, no QT_QPA_PLATFORM: a usable WAYLAND_DISPLAY is enough to start), SIGTERM
# ends the program with its settings written; the saved position, which the compositor does not let a window
# take, is written back as it was read.
# $1 the program.
set -euo pipefail
program=$1
. "$(dirname "$0")/../support/wayland_session.sh" ambrel-wayland-end "ambrel-end-$$"
unset QT_QPA_PLATFORM
mkdir "$work/app"
cp "$program" "$work/app/ostrel"
ini="$work/app/Ostrel.ini"

# Starts the program on a file with five keys and waits for its window on the compositor.
launch() {
    printf '%s\n' "[Color]" "Color0=77" "Color1=5" "[View]" "Format=1" "Left=3000" "Top=2250" >"$ini"
    WAYLAND_DEBUG=client "$work/app/ostrel" 2>"$work/client.log" &
    app=$!
    pids+=("$app")
    wait_for grep -q 'wl_surface@[0-9]*\.attach' "$work/client.log" ||
        fail "no Wayland window was shown: $(grep -v '^\[' "$work/client.log" | head -3)"
}
# Waits for the program's end; $1 the exit status expected, $2 what ended it.
ended() {
    local status=0
    wait_for sh -c "! kill -0 $app 2>/dev/null" || fail "$2: the program did not end"
    wait "$app" || status=$?
    app=""
    [ "$status" = "$1" ] || fail "$2: exit status $status, expected $1"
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

echo "wayland session end: ok"
