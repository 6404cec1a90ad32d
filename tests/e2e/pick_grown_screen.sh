#!/usr/bin/env bash
# A screen grown with RandR while `ostrel --pick` runs: the pointer goes into the new area, the magnifier shows
# it, and the pixel taken there is the one on the screen.
. "$(dirname "$0")/xsession.sh"
. "$(dirname "$0")/pickhelpers.sh"
command -v xrandr >/dev/null || { echo "xrandr is missing"; exit 77; }
# Xvfb grows its screen only up to the size it started with: it starts wide and is made narrow at once.
E2E_SCREEN_SIZE=2080x1024 e2e_start_x
xrandr --newmode narrow 0 1280 0 0 1280 1024 0 0 1024
xrandr --addmode screen narrow
xrandr --output screen --mode narrow --fb 1280x1024
e2e_install_app "$1" "$2"
pick_show_target "$3"
out="$E2E_WORK/out"
pick_runtime_folder

QT_QPA_PLATFORM=xcb "$E2E_WORK/app/ostrel" --pick >"$out" 2>"$E2E_WORK/err" &
E2E_APP_PID=$!
aim_at "$((TARGET_X + 5))" 150 "$TARGET_LEFT"
xrandr --fb 2080x1024 --output screen --mode 2080x1024
pick_show_target "$3" 1500 100
aim_at $((1500 + 62)) 140 "$TARGET_RIGHT"
xdotool key Left
wait_centre $((1500 + 61)) 140 "$TARGET_LINE"
xdotool key Return
e2e_wait_exit >/dev/null
[ "$E2E_EXIT_CODE" = 0 ] && [ "$(cat "$out")" = "#13579b" ] ||
    fail "the pick in the new area gave '$(cat "$out")', status $E2E_EXIT_CODE: $(cat "$E2E_WORK/err")"
echo "pick grown screen: ok"
