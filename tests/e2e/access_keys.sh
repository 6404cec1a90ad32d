#!/usr/bin/env bash
# With a Russian keyboard layout, Alt and a button's letter press that button, with Shift or without, and with
# Caps Lock on or off: Copy's "с" puts the text on the clipboard, Exit's "ы" ends the program.
. "$(dirname "$0")/xsession.sh"
e2e_start_x
setxkbmap -layout ru || fail "the Russian layout cannot be set"
e2e_install_app "$1" "$2"
e2e_write_ini "[Color]" "Color0=255" "Color1=128"
e2e_launch

for caps in off on; do
    [ "$caps" = on ] && e2e_key Caps_Lock
    for keys in alt+Cyrillic_es alt+shift+Cyrillic_es; do
        # Someone else's text on the clipboard first, so that only this press can put the colour there.
        printf 'foreign' | xclip -selection clipboard -i
        e2e_expect_clipboard foreign "prepared"
        e2e_key "$keys"
        e2e_expect_clipboard 33023 "$keys, Caps Lock $caps"
    done
done
e2e_key Caps_Lock

e2e_key alt+shift+Cyrillic_yeru
e2e_wait_exit >/dev/null
[ "$E2E_EXIT_CODE" = 0 ] || fail "exit code $E2E_EXIT_CODE after Alt+Shift+ы"
echo "access_keys: ok"
