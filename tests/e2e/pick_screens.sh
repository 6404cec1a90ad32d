#!/usr/bin/env bash
# Two screens side by side, the left one at device pixel ratio 1 and the right one at 2: `ostrel --pick`
# finds the one-pixel line on each, and the magnifier stays on the screen of the pointer with that screen's
# blocks (12 and 24 pixels).
. "$(dirname "$0")/xsession.sh"
. "$(dirname "$0")/pickhelpers.sh"
command -v xrandr >/dev/null || { echo "xrandr is missing"; exit 77; }
E2E_SCREEN_SIZE=2080x1024 e2e_start_x
xrandr --setmonitor LEFT 1280/338x1024/270+0+0 screen >/dev/null
xrandr --setmonitor RIGHT 800/211x600/159+1280+0 none >/dev/null
e2e_install_app "$1" "$2"
pick_show_target "$3"
pick_show_target "$3" 1500 100
out="$E2E_WORK/out" shot="$E2E_WORK/shot.png"
export QT_SCREEN_SCALE_FACTORS="LEFT=1;RIGHT=2"
pick_runtime_folder

# $1 the line's device x, $2 the screen's left edge, $3 its ratio, $4 the key that takes the pixel.
pick_line() {
    PICK_ORIGIN_X=$2 PICK_RATIO=$3
    QT_QPA_PLATFORM=xcb "$E2E_WORK/app/ostrel" --pick >"$out" 2>"$E2E_WORK/err" &
    E2E_APP_PID=$!
    aim_at "$(($1 + 1))" 140 "$TARGET_RIGHT"
    xdotool key Left
    wait_centre "$1" 140 "$TARGET_LINE"
    root_shot "$shot"
    local bx by side=$((12 * $3))
    read -r bx by < <(centre_block_at "$1" 140)
    expect_area "$shot" "$bx" "$by" "$side" "$side" "$TARGET_LINE" "centre block at x $1"
    expect_area "$shot" "$((bx + side + 1))" "$by" "$((side - 1))" "$side" "$TARGET_RIGHT" "block right of it"
    xdotool key "$4"
    e2e_wait_exit >/dev/null
    [ "$E2E_EXIT_CODE" = 0 ] && [ "$(cat "$out")" = "#13579b" ] ||
        fail "the pick at x $1 gave '$(cat "$out")', status $E2E_EXIT_CODE: $(cat "$E2E_WORK/err")"
}

pick_line "$TARGET_LINE_X" 0 1 Return
pick_line $((1500 + 61)) 1280 2 space
echo "pick screens: ok"
