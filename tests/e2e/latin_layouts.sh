#!/usr/bin/env bash
# Under a Latin layout, Alt with the key that bears a button's Russian letter presses the button, Shift held
# or not: on the US layout Alt+C copies and Alt+S exits, on Dvorak the same key (its "j") copies; the
# Russian layout's Alt+с (with Shift or without) still copies. A letter typed into a box is text.
. "$(dirname "$0")/xsession.sh"
e2e_start_x
setxkbmap -layout us || fail "the US layout cannot be set"
e2e_install_app "$1" "$2"
e2e_write_ini "[Color]" "Color0=255" "Color1=128"
e2e_launch

# $1 the keys, $2 the text Copy must put on the clipboard, $3 why.
expect_copy() {
    # Someone else's text on the clipboard first, so that only this press can put the colour there.
    printf 'foreign' | xclip -selection clipboard -i
    e2e_expect_clipboard foreign "prepared"
    e2e_key "$1"
    e2e_expect_clipboard "$2" "$3"
}

expect_copy alt+c 33023 "Alt+C, US layout"
expect_copy alt+shift+c 33023 "Alt+Shift+C, US layout"
setxkbmap -layout us -variant dvorak || fail "Dvorak cannot be set"
expect_copy alt+j 33023 "Alt+J on the key of с, Dvorak"
setxkbmap -layout ru || fail "the Russian layout cannot be set"
expect_copy alt+Cyrillic_es 33023 "Alt+с, Russian layout"
expect_copy alt+shift+Cyrillic_es 33023 "Alt+Shift+С, Russian layout"

# The letter typed into the result box stays text there: the copy after it holds it.
setxkbmap -layout us
# shellcheck disable=SC2086
e2e_click $E2E_AT_TXTMAIN
e2e_key End c
expect_copy alt+c 33023c "Alt+C after typing c into the result box"

e2e_key alt+shift+s
e2e_wait_exit >/dev/null
[ "$E2E_EXIT_CODE" = 0 ] || fail "exit code $E2E_EXIT_CODE after Alt+Shift+S"
echo "latin_layouts: ok"
