#!/usr/bin/env bash
# Colours in the notations people paste: another program puts a web colour on the clipboard, Ctrl+Shift+V
# takes it (swatches, preview and the Copy text show it), Ctrl+Shift+C puts it back as #rrggbb. Text that
# names no colour changes nothing.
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

e2e_close_box
e2e_wait_exit >/dev/null
[ "$E2E_EXIT_CODE" = 0 ] || fail "exit code $E2E_EXIT_CODE"
echo "colour_paste: ok"
