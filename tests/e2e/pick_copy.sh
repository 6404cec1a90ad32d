#!/usr/bin/env bash
# `ostrel --pick --copy`: the text printed is on the clipboard (and the primary selection) after the command
# has returned, with no clipboard manager, served by a process of its own until another program takes the
# clipboard; --print's format and templates shape the text; --remember adds the colour to Ostrel.gpl, which a
# plain --pick leaves alone.
. "$(dirname "$0")/xsession.sh"
. "$(dirname "$0")/pickhelpers.sh"
pick_start "$1" "$2" "$3"
out="$E2E_WORK/out" err="$E2E_WORK/err"
gpl="$E2E_APP_DIR/Ostrel.gpl"

# The clipboard's servers are this folder's executable; they are ended with the scenario.
. "$(dirname "$0")/../support/processes.sh"
servers() { processes_of "$E2E_APP_DIR/ostrel"; }
copy_cleanup() {
    local pid
    for pid in $(servers); do kill "$pid" 2>/dev/null || true; done
    pick_cleanup
}
trap copy_cleanup EXIT

pick() {
    QT_QPA_PLATFORM=xcb "$E2E_APP_DIR/ostrel" --pick "$@" >"$out" 2>"$err" &
    E2E_APP_PID=$!
}
expect_printed() {
    e2e_wait_exit >/dev/null
    [ "$E2E_EXIT_CODE" = 0 ] || fail "--pick exited $E2E_EXIT_CODE ($2): $(cat "$err")"
    [ "$(cat "$out")" = "$1" ] || fail "--pick printed '$(cat "$out")', expected '$1' ($2)"
}

pick --copy --print hex-bgr
aim_at "$TARGET_LINE_X" 120 "$TARGET_LINE"
xdotool click 1
expect_printed "9B5713" "hex-bgr"
# Read after the command has returned: no clipboard manager runs on this display.
[ "$(xclip -o -selection clipboard)" = "9B5713" ] || fail "the clipboard holds '$(e2e_clipboard)'"
[ "$(xclip -o -selection primary)" = "9B5713" ] || fail "the primary selection holds '$(xclip -o)'"
[ "$(servers | wc -l)" = 1 ] || fail "not one clipboard server but $(servers | wc -l)"
[ ! -e "$gpl" ] && [ ! -e "$E2E_INI" ] || fail "a pick without --remember wrote a file"

# Another program takes the primary selection: the server goes on; the clipboard: it ends.
echo other | xclip -selection primary
[ "$(xclip -o -selection clipboard)" = "9B5713" ] || fail "the clipboard went with the primary selection"
[ "$(servers | wc -l)" = 1 ] || fail "the server ended when the primary selection was taken"
echo other | xclip -selection clipboard
e2e_wait "the clipboard server to end" test -z "$(servers)"

pick --copy --remember --print 'template:RGB({r},{g},{b}) 0x{hex-bgr} {dec} {{{css}}}'
aim_at "$TARGET_LINE_X" 120 "$TARGET_LINE"
xdotool key Return
expect_printed "RGB(19,87,155) 0x9B5713 10180371 {#13579b}" "template"
[ "$(xclip -o -selection clipboard)" = "RGB(19,87,155) 0x9B5713 10180371 {#13579b}" ] ||
    fail "the clipboard holds '$(e2e_clipboard)' after the template"
[ -f "$gpl" ] || fail "--remember wrote no Ostrel.gpl"
grep -qP '^ 19  87 155\t#13579b$' "$gpl" || fail "Ostrel.gpl has no row for the colour: $(cat "$gpl")"
[ ! -e "$E2E_INI" ] || fail "--remember wrote a settings file"

# A second colour goes on top.
pick --remember
aim_at "$((TARGET_X + 5))" 150 "$TARGET_LEFT"
xdotool click 1
expect_printed "#d2691e" "plain pick"
[ "$(sed -n '4,$p' "$gpl")" = $'210 105  30\t#d2691e\n 19  87 155\t#13579b' ] ||
    fail "Ostrel.gpl is not newest first: $(cat "$gpl")"
echo "pick copy: ok"
