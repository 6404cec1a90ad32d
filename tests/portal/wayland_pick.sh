#!/usr/bin/env bash
# Under a headless Wayland compositor the program runs as a native Wayland client and shows its window; a
# pick goes through the desktop portal, here a stand-in on a private session bus: `--pick` prints the colour
# it answers, its cancel exits 1, and with no portal on the bus the message says so.
# $1 the program, $2 the stand-in portal, $3 the private bus's configuration.
set -euo pipefail
program=$1 fake_portal=$2 bus_config=$3
. "$(dirname "$0")/../support/wayland_session.sh" ambrel-wayland "ambrel-$$"
export QT_QPA_PLATFORM=wayland
start_compositor --debug

# The window and the picks each run from a folder of their own, so that a settings file the window writes
# when it is ended is not taken for one of --pick's.
mkdir "$work/app" "$work/window"
cp "$program" "$work/app/ostrel"
cp "$program" "$work/window/ostrel"

# A saved place the compositor will not honour; it must come back unchanged when the window is ended.
printf '%s\n' "[Color]" "Color0=200" "Color1=100" "Color2=50" "Brightness=0" "Gradient0=0" "Gradient1=0" \
    "[View]" "Tab=1" "Format=0" "Left=3000" "Top=2250" "RGB Mode=0" "Active Gradient=0" >"$work/window/Ostrel.ini"

# The window: Qt's Wayland client makes a top-level with the caption and puts the drawn window on it; the
# compositor's screen then shows it.
WAYLAND_DEBUG=client "$work/window/ostrel" 2>"$work/client.log" &
app=$!
pids+=("$app")
shown() {
    grep -q 'xdg_toplevel@[0-9]*\.set_title("'"${AMBREL_EXPECTED_CAPTION:-Ambrel}" "$work/client.log" &&
        grep -q 'wl_surface@[0-9]*\.attach' "$work/client.log"
}
wait_for shown || fail "no Wayland window was shown (the client said: $(grep -m1 -i 'fail\|error' "$work/client.log"))"
window_pixels() {
    rm -f "$work"/shots/*.png
    mkdir -p "$work/shots"
    (cd "$work/shots" && weston-screenshooter >/dev/null 2>&1) || return 1
    # The window's background, Fusion's grey, covers most of its 457 x 400 pixels.
    local count
    count=$(/usr/bin/convert "$work"/shots/*.png -fill black +opaque '#efefef' -fill white -opaque '#efefef' \
        -format '%[fx:int(mean*w*h)]' info:)
    [ "$count" -gt 60000 ]
}
wait_for window_pixels || fail "the compositor's screen does not show the window"
kill -TERM "$app"
wait "$app" || true
grep -qx 'Left=3000' "$work/window/Ostrel.ini" && grep -qx 'Top=2250' "$work/window/Ostrel.ini" ||
    fail "the saved position changed under Wayland: $(grep -E '^(Left|Top)=' "$work/window/Ostrel.ini" | tr '\n' ' ')"
grep -qx 'Color0=200' "$work/window/Ostrel.ini" || fail "the settings were not read and written back"

# A private session bus, and the stand-in portal on it.
mkdir "$work/bus-socket"
dbus-daemon --config-file="$bus_config" --nofork --address="unix:dir=$work/bus-socket" --print-address=3 \
    3>"$work/bus" 2>"$work/bus.log" &
pids+=($!)
wait_for test -s "$work/bus" || fail "no private bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
portal=""
serve() {
    if [ -n "$portal" ]; then
        kill "$portal"
        wait "$portal" 2>/dev/null || true
    fi
    "$fake_portal" "$1" >"$work/portal.out" &
    portal=$!
    pids+=("$portal")
    wait_for grep -q ready "$work/portal.out" || fail "the stand-in portal did not start"
}
pick() {
    local rc=0
    (cd "$work/app" && ./ostrel --pick) >"$work/out" 2>"$work/err" || rc=$?
    [ "$rc" = "$1" ] || fail "--pick exited $rc, expected $1 ($3); it said: $(cat "$work/err")"
    [ "$(cat "$work/out")" = "$2" ] || fail "--pick printed '$(cat "$work/out")', expected '$2' ($3)"
}

serve '#13579b'
pick 0 '#13579b' "the portal's colour"
[ ! -e "$work/app/Ostrel.ini" ] || fail "--pick wrote a settings file"
serve cancel
pick 1 '' "the portal's cancel"
[ "$(wc -l <"$work/err")" = 1 ] || fail "a cancel wrote $(wc -l <"$work/err") lines on standard error"
kill "$portal"
wait "$portal" 2>/dev/null || true
portal=""
pick 1 '' "no portal"
grep -q 'xdg-desktop-portal' "$work/err" || fail "no portal, and the message was: $(cat "$work/err")"
[ "$(wc -l <"$work/err")" = 1 ] || fail "no portal wrote $(wc -l <"$work/err") lines on standard error"
echo "wayland: ok"
