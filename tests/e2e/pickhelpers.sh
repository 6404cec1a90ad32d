# Sourced after xsession.sh by the screen-picking scenarios: another program's window of known colours, and
# the magnifier read off the whole screen.
# The target window at (TARGET_X, TARGET_Y): columns 0..59 one colour, 60..119 another, column 61 a line.
TARGET_X=700 TARGET_Y=100
TARGET_LEFT="210 105 30" TARGET_RIGHT="46 139 87" TARGET_LINE="19 87 155"
TARGET_LINE_X=$((TARGET_X + 61))
E2E_TARGET_PID=""

pick_cleanup() {
    # shellcheck disable=SC2086
    [ -n "$E2E_TARGET_PID" ] && kill $E2E_TARGET_PID 2>/dev/null || true
    e2e_cleanup
}
trap pick_cleanup EXIT

# $1 the colour_target program; $2, $3 another place than (TARGET_X, TARGET_Y).
pick_show_target() {
    local ready="$E2E_WORK/target-${2:-$TARGET_X}.out"
    "$1" "${2:-$TARGET_X}" "${3:-$TARGET_Y}" >"$ready" &
    E2E_TARGET_PID="$E2E_TARGET_PID $!"
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until grep -q ready "$ready" 2>/dev/null; do
        [ $SECONDS -lt $deadline ] || fail "the target window did not show"
        sleep 0.05
    done
}

# As in a desktop session; without it Qt says so on standard error.
pick_runtime_folder() {
    export XDG_RUNTIME_DIR="$E2E_WORK/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# The start of most picking scenarios: the X server, the program ($1, its close-box helper $2) in its folder,
# the target window (the colour_target program $3) and the runtime folder.
pick_start() {
    e2e_start_x
    e2e_install_app "$1" "$2"
    pick_show_target "$3"
    pick_runtime_folder
}

root_shot() {
    import -window root "$1"
}

# "R G B" of the screen at a point, off a fresh screenshot.
root_pixel() {
    root_shot "$E2E_WORK/root.png"
    e2e_pixel "$E2E_WORK/root.png" "$1" "$2"
}

# Waits until the screen shows the colour at the point: $1 x, $2 y, $3 "R G B", $4 what is waited for.
wait_root_pixel() {
    local deadline=$((SECONDS + E2E_TIMEOUT)) got=""
    while [ $SECONDS -lt $deadline ]; do
        got=$(root_pixel "$1" "$2")
        [ "$got" = "$3" ] && return 0
        sleep 0.05
    done
    fail "screen at ($1, $2) is '$got', expected '$3' ($4)"
}

# The magnifier's centre block for the hot spot at device pixel ($1, $2), on a screen whose left edge is at
# device x PICK_ORIGIN_X (its top at 0) with device pixel ratio PICK_RATIO (1 or 2): the view sits 16 logical
# pixels below and right of the hot spot, and its blocks, 12 logical pixels each, start one logical pixel
# inside its border. Qt keeps a screen's corner in device pixels and scales from there.
PICK_RATIO=1 PICK_ORIGIN_X=0
centre_block_at() {
    local r=$PICK_RATIO o=$PICK_ORIGIN_X
    echo "$((o + r * ((($1 - o) * 2 + 1) / (2 * r) + 16) + 61 * r)) $((r * (($2 * 2 + 1) / (2 * r) + 16) + 61 * r))"
}
# Waits until the magnifier's centre, for the hot spot at device pixel ($1, $2), shows the colour $3.
wait_centre() {
    local bx by
    read -r bx by < <(centre_block_at "$1" "$2")
    wait_root_pixel "$((bx + 6 * PICK_RATIO))" "$((by + 6 * PICK_RATIO))" "$3" "magnifier centre for ($1, $2)"
}

# Moves the pointer to a device pixel while picking, until the magnifier's centre shows the colour $3: the
# first moves may come before the magnifier has the pointer, so they are made again, from a pixel aside.
aim_at() {
    local bx by deadline=$((SECONDS + E2E_TIMEOUT)) got=""
    read -r bx by < <(centre_block_at "$1" "$2")
    while [ $SECONDS -lt $deadline ]; do
        xdotool mousemove "$(($1 + 1))" "$2" mousemove "$1" "$2"
        got=$(root_pixel "$((bx + 6 * PICK_RATIO))" "$((by + 6 * PICK_RATIO))")
        [ "$got" = "$3" ] && return 0
        sleep 0.05
    done
    fail "magnifier centre for ($1, $2) is '$got', expected '$3'"
}

# Waits for the program to show a second window (a menu) besides its main one.
wait_popup() {
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until [ "$(xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null | wc -l)" -ge 2 ]; do
        [ $SECONDS -lt $deadline ] || fail "no menu showed"
        sleep 0.05
    done
}

# Every pixel of a w x h area of a screenshot has the colour: $1 file, $2 x, $3 y, $4 w, $5 h, $6 "R G B".
expect_area() {
    local colours
    colours=$(/usr/bin/convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 -format '%c' histogram:info:- |
        sed -E 's/^ *[0-9]+: \( *([0-9]+), *([0-9]+), *([0-9]+).*/\1 \2 \3/' | sort -u)
    [ "$colours" = "$6" ] || fail "area $4x$5+$2+$3 shows '$(echo $colours)', expected only '$6'${7:+ ($7)}"
}
