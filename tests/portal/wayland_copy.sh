#!/usr/bin/env bash
# `ostrel --pick --copy` as a native Wayland client: the colour the portal answers is printed and stays on the
# Wayland clipboard after the command has returned, served by a process of its own that ends once another
# program takes the clipboard. The compositor needs a seat for a clipboard at all: weston on its X11 back end,
# in a private Xvfb, has one (the headless one has none).
# $1 the program, $2 the stand-in portal, $3 the private bus's configuration.
set -euo pipefail
program=$1 fake_portal=$2 bus_config=$3
command -v wl-paste >/dev/null && command -v Xvfb >/dev/null || { echo "wl-clipboard or Xvfb is missing"; exit 77; }
. "$(dirname "$0")/../support/wayland_session.sh" ambrel-wayland-copy "ambrel-copy-$$"
export QT_QPA_PLATFORM=wayland
mkdir "$work/app"
cp "$program" "$work/app/ostrel"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
wait_for test -s "$work/display" || fail "no X server"
DISPLAY=":$(head -n 1 "$work/display")" weston --backend=x11-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" \
    --width=640 --height=480 --idle-time=0 >"$work/weston.log" 2>&1 &
pids+=($!)
wait_for test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start: $(tail -3 "$work/weston.log")"

dbus-daemon --config-file="$bus_config" --nofork --print-address=3 3>"$work/bus" 2>"$work/bus.log" &
pids+=($!)
wait_for test -s "$work/bus" || fail "no private bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
"$fake_portal" '#13579b' >"$work/portal.out" &
pids+=($!)
wait_for grep -q ready "$work/portal.out" || fail "the stand-in portal did not start"

# The clipboard's server is this folder's executable.
. "$(dirname "$0")/../support/processes.sh"
servers() { processes_of "$work/app/ostrel"; }
rc=0
(cd "$work/app" && ./ostrel --pick --copy --print hex-bgr) >"$work/out" 2>"$work/err" || rc=$?
for pid in $(servers); do pids+=("$pid"); done
[ "$rc" = 0 ] && [ "$(cat "$work/out")" = 9B5713 ] ||
    fail "--pick --copy exited $rc and printed '$(cat "$work/out")': $(cat "$work/err")"
[ "$(servers | wc -l)" = 1 ] || fail "not one clipboard server but $(servers | wc -l)"
[ "$(timeout 5 wl-paste -n)" = 9B5713 ] || fail "the Wayland clipboard holds '$(timeout 5 wl-paste -n 2>&1)'"
timeout 5 wl-copy other
wait_for test -z "$(servers)" || fail "the clipboard's server did not end when another program took the clipboard"
echo "wayland copy: ok"
