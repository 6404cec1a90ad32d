#!/usr/bin/env bash
# `ostrel --pick`: the magnifier at once and no window; the colour taken printed as #rrggbb, exit 0; Esc
# prints nothing on standard output and one line on standard error, exit 1; the settings file is neither
# made nor changed. At device pixel ratio 2 the one-pixel line at an odd device x is found, by pointer and by
# arrow key, and the magnifier shows device pixels.
. "$(dirname "$0")/xsession.sh"
. "$(dirname "$0")/pickhelpers.sh"
pick_start "$1" "$2" "$3"
out="$E2E_WORK/out" err="$E2E_WORK/err" shot="$E2E_WORK/shot.png"

pick() {
    QT_QPA_PLATFORM=xcb "$E2E_WORK/app/ostrel" --pick >"$out" 2>"$err" &
    E2E_APP_PID=$!
}
expect_printed() {
    e2e_wait_exit >/dev/null
    [ "$E2E_EXIT_CODE" = "$1" ] || fail "--pick exited $E2E_EXIT_CODE, expected $1 ($3)"
    [ "$(cat "$out")" = "$2" ] || fail "--pick printed '$(cat "$out")', expected '$2' ($3)"
}

pick
aim_at "$((TARGET_LINE_X - 1))" 120 "$TARGET_RIGHT"
xdotool key Right
wait_centre "$TARGET_LINE_X" 120 "$TARGET_LINE"
[ "$(xdotool search --onlyvisible --name 'Ambrel' 2>/dev/null)" = "" ] || fail "--pick showed the window"
xdotool click 1
expect_printed 0 "#13579b" "click on the line"
[ "$(od -An -c "$out" | tr -d ' ')" = "#13579b\n" ] || fail "the line is not '#13579b' and a line feed"
[ ! -s "$err" ] || fail "a pick wrote to standard error: $(cat "$err")"
[ ! -e "$E2E_INI" ] || fail "--pick made a settings file"

# A settings file there is left as it is.
e2e_write_ini "[Color]" "R=1"
before=$(stat -c '%Y %s' "$E2E_INI")
pick
aim_at "$((TARGET_X + 5))" 150 "$TARGET_LEFT"
xdotool key Escape
expect_printed 1 "" "Esc"
[ "$(wc -l <"$err")" = 1 ] || fail "Esc wrote $(wc -l <"$err") lines on standard error"
[ "$(stat -c '%Y %s' "$E2E_INI")" = "$before" ] && [ "$(cat "$E2E_INI")" = $'[Color]\nR=1' ] ||
    fail "--pick changed the settings file"

# Device pixel ratio 2: the pointer and the arrow keys go by device pixels, the blocks are 24 pixels wide.
PICK_RATIO=2
export QT_SCALE_FACTOR=2
pick
aim_at "$TARGET_LINE_X" 140 "$TARGET_LINE"
aim_at "$((TARGET_LINE_X + 1))" 140 "$TARGET_RIGHT"
xdotool key Left
wait_centre "$TARGET_LINE_X" 140 "$TARGET_LINE"
root_shot "$shot"
read -r bx by < <(centre_block_at "$TARGET_LINE_X" 140)
expect_area "$shot" "$bx" "$by" 24 24 "$TARGET_LINE" "centre block at ratio 2"
expect_area "$shot" "$((bx + 25))" "$by" 23 24 "$TARGET_RIGHT" "block right of the centre at ratio 2"
expect_area "$shot" "$((bx - 24))" "$by" 23 24 "$TARGET_RIGHT" "block left of the centre at ratio 2"
xdotool key Return
expect_printed 0 "#13579b" "Enter on the line at ratio 2"
echo "pick command: ok"
