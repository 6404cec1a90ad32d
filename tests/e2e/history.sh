#!/usr/bin/env bash
# The history kept between runs: three picks off another program's window, SIGTERM, a new start: Ostrel.gpl
# reads as GIMP reads a palette, newest first; Ctrl+Shift+H opens "Недавние цвета" with them in that order,
# and choosing one loads it (its Dec text is what Copy puts on the clipboard).
. "$(dirname "$0")/xsession.sh"
. "$(dirname "$0")/pickhelpers.sh"
pick_start "$1" "$2" "$3"
shot="$E2E_WORK/shot.png"
gpl="$E2E_APP_DIR/Ostrel.gpl"

decimal() {
    local r g b
    read -r r g b <<<"$1"
    echo $((r + 256 * g + 65536 * b))
}
# Ctrl+Shift+P, the pointer on the colour, a click; the window shows it.
pick_at() {
    e2e_key ctrl+shift+p
    aim_at "$1" "$2" "$3"
    xdotool click 1
    e2e_expect_screen "$shot" "$E2E_AT_CLRX $3 the colour picked"
}

e2e_launch
pick_at "$((TARGET_X + 5))" 150 "$TARGET_LEFT"
pick_at "$((TARGET_X + 100))" 150 "$TARGET_RIGHT"
pick_at "$TARGET_LINE_X" 150 "$TARGET_LINE"
kill -TERM "$E2E_APP_PID"
e2e_wait_exit >/dev/null
[ "$E2E_EXIT_CODE" = 0 ] || fail "SIGTERM did not end the program cleanly"

# As GIMP reads a palette: the magic line, then rows of three numbers and a name; Name: and comments aside.
gimp_rows() {
    python3 - "$1" <<'PY'
import sys
lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
assert lines[0] == "GIMP Palette", lines[0]
for line in lines[1:]:
    if line.startswith(("#", "Name:", "Columns:")) or not line.strip():
        continue
    r, g, b = (int(part) for part in line.split(None, 3)[:3])
    print(r, g, b)
PY
}
rows=$(gimp_rows "$gpl") || fail "python3 could not read Ostrel.gpl as a GIMP palette: $(cat "$gpl")"
[ "$rows" = "$TARGET_LINE"$'\n'"$TARGET_RIGHT"$'\n'"$TARGET_LEFT" ] || fail "Ostrel.gpl holds '$rows'"

e2e_launch
# The oldest is the third item, the newest the first.
e2e_key ctrl+shift+h
wait_popup
e2e_key Down Down Down Return
e2e_expect_screen "$shot" "$E2E_AT_CLRX $TARGET_LEFT the third item"
e2e_key ctrl+shift+h
wait_popup
e2e_key Down Return
e2e_expect_screen "$shot" "$E2E_AT_CLRX $TARGET_LINE the first item"
e2e_click $E2E_AT_COPY
e2e_expect_clipboard "$(decimal "$TARGET_LINE")" "Copy after choosing the first item"

# "Сохранить палитру…", the second item from the end of the preview's menu: the history, in the file dialog
# under a name of its own; a second program reads it as GIMP does.
e2e_click $E2E_AT_PREVIEW_LEFT 3
wait_popup
e2e_key Up Up Return
wait_popup
e2e_key Return
saved="$E2E_WORK/saved.gpl"
# The file dialog has the keyboard, the name field first; the choice before it had the same title.
file_dialog_ready() {
    local w
    w=$(xdotool getwindowfocus 2>/dev/null) || return 1
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "Сохранить палитру" ] &&
        [ "$(xwininfo -id "$w" 2>/dev/null | awk '/Width:/ { print $2 }')" -gt 300 ]
}
e2e_wait "the file dialog" file_dialog_ready
xdotool type --delay 5 "$saved"
e2e_key Return
e2e_wait "the saved palette" test -s "$saved"
[ "$(gimp_rows "$saved")" = "$TARGET_LINE"$'\n'"$TARGET_RIGHT"$'\n'"$TARGET_LEFT" ] ||
    fail "the saved palette holds '$(gimp_rows "$saved")'"
echo "history: ok"
