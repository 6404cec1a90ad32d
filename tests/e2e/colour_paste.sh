#!/usr/bin/env bash
# Colours in the notations people paste: another program puts a web colour on the clipboard, Ctrl+Shift+V
# takes it (swatches, preview and the Copy text show it), Ctrl+Shift+C puts it back as #rrggbb. Text that
# names no colour changes nothing. An owner that does not answer never freezes the window: the preview's menu
# opens at once, and Ctrl+Shift+V gives up after a second with its note.
. "$(dirname "$0")/xsession.sh"
e2e_start_x
e2e_install_app "$1" "$2"
e2e_launch

# What another program does: own the clipboard with the text (xclip keeps serving it in the background).
offer() {
    printf '%s' "$1" | xclip -selection clipboard
    e2e_expect_clipboard "$1" "offered"
}

# $1 the text offered, $2 the colour "R G B" it names, $3 its Dec text as Copy writes it.
expect_pasted() {
    offer "$1"
    e2e_key ctrl+shift+v
    e2e_expect_screen "$E2E_WORK/pasted.png" "$E2E_AT_CLRX $2 brightness swatch, $1" \
        "$E2E_AT_PREVIEW_LEFT $2 preview, $1" "$E2E_AT_END0 $2 active gradient end, $1"
    # shellcheck disable=SC2086,SC2046
    e2e_click $E2E_AT_COPY
    e2e_expect_clipboard "$3" "Copy after pasting $1"
}

expect_pasted "#9aff00" "154 255 0" 65434
expect_pasted "rgb(10 20 30)" "10 20 30" 1971210
expect_pasted "hsl(120 100% 25%)" "0 128 0" 32768
expect_pasted "rebeccapurple" "102 51 153" 10040166
e2e_expect_screen "$E2E_WORK/channels.png" "$E2E_AT_CLR0 102 0 0 red swatch" "$E2E_AT_CLR1 0 51 0 green swatch" \
    "$E2E_AT_CLR2 0 0 153 blue swatch"

e2e_key ctrl+shift+c
e2e_expect_clipboard "#663399" "Ctrl+Shift+C"

# Not a colour: everything stays as it was.
offer "hello"
e2e_key ctrl+shift+v
# shellcheck disable=SC2086,SC2046
e2e_click $E2E_AT_COPY
e2e_expect_clipboard 10040166 "Copy after a refused paste"
e2e_expect_screen "$E2E_WORK/refused.png" "$E2E_AT_CLRX 102 51 153 unchanged"

# An owner that gives Latin-1 text only, and one whose text is far too long to be a colour.
printf '%s' "#0a141e" | xclip -selection clipboard -t STRING
e2e_wait "the Latin-1 offer" test "$(xclip -o -selection clipboard -t STRING 2>/dev/null)" = "#0a141e"
e2e_key ctrl+shift+v
e2e_expect_screen "$E2E_WORK/latin1.png" "$E2E_AT_CLRX 10 20 30 pasted from a Latin-1 owner"
head -c 200000 /dev/zero | tr '\0' '1' | xclip -selection clipboard
e2e_wait "the long offer" test "$(xclip -o -selection clipboard 2>/dev/null | wc -c)" = 200000
e2e_key ctrl+shift+v
# shellcheck disable=SC2086,SC2046
e2e_click $E2E_AT_COPY
e2e_expect_clipboard 1971210 "Copy after a refused long paste"

# An owner that has stopped. Bounds are loose, for a loaded machine, yet far below the seconds Qt's own
# clipboard waits.
printf '%s' "#123456" | xclip -quiet -selection clipboard 2>/dev/null &
owner=$!
trap 'kill -KILL $owner 2>/dev/null || true; e2e_cleanup' EXIT
e2e_expect_clipboard "#123456" "offered by the owner that stops"
kill -STOP $owner
now_ms() { echo $(($(date +%s%N) / 1000000)); }
shown_windows() { xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null | wc -l; }
# Waits for a second window beside the main one (the menu, a note); prints the milliseconds it took from $1.
second_window_after() {
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until [ "$(shown_windows)" -ge 2 ]; do
        [ $SECONDS -lt $deadline ] || fail "no $2 showed"
        sleep 0.01
    done
    echo $(($(now_ms) - $1))
}
start=$(now_ms)
# shellcheck disable=SC2086
e2e_click $E2E_AT_PREVIEW_RIGHT 3
took=$(second_window_after "$start" menu)
[ "$took" -lt 1000 ] || fail "the menu took $took ms to open while the clipboard's owner is stopped"
e2e_key Escape
e2e_wait "the menu to close" test "$(shown_windows)" -eq 1
start=$(now_ms)
e2e_key ctrl+shift+v
took=$(second_window_after "$start" "paste's note")
[ "$took" -ge 900 ] && [ "$took" -lt 3000 ] || fail "the paste gave up after $took ms, expected about 1000"
e2e_expect_screen "$E2E_WORK/stopped.png" "$E2E_AT_CLRX 10 20 30 unchanged after the owner stopped"
kill -KILL $owner
wait $owner 2>/dev/null || true

e2e_close_box
e2e_wait_exit >/dev/null
[ "$E2E_EXIT_CODE" = 0 ] || fail "exit code $E2E_EXIT_CODE"
echo "colour_paste: ok"
