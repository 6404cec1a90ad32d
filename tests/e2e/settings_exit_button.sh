#!/usr/bin/env bash
# The Exit button and the close box end the same session with the same settings file.
. "$(dirname "$0")/xsession.sh"
e2e_start_x
e2e_install_app "$1" "$2"

start=("[Color]" "Color0=10" "Color1=20" "Color2=30" "[View]" "Tab=1" "Format=3" "Left=1500" "Top=1200")
# One session: green typed as 7 over the 20, seen on its swatch, then the way out given as $1.
session() {
    e2e_write_ini "${start[@]}"
    e2e_launch
    e2e_type_green_7
    case $1 in
    exit)
        # shellcheck disable=SC2086
        e2e_click $E2E_AT_EXIT
        ;;
    close-box) e2e_close_box ;;
    esac
    e2e_wait_exit >/dev/null
    [ "$E2E_EXIT_CODE" = 0 ] || fail "$1: exit code $E2E_EXIT_CODE"
    cp "$E2E_INI" "$E2E_WORK/$1.ini"
}

session exit
session close-box
cmp -s "$E2E_WORK/exit.ini" "$E2E_WORK/close-box.ini" ||
    fail "Exit and the close box wrote different files:$(diff "$E2E_WORK/exit.ini" "$E2E_WORK/close-box.ini")"
# (10, 7, 30) is 1967882; keys missing from the file go to the end of their section.
e2e_expect_ini "[Color]" "Color0=10" "Color1=7" "Color2=30" "Brightness=0" "Gradient0=1967882" "Gradient1=0" \
    "[View]" "Tab=1" "Format=3" "Left=1500" "Top=1200" "RGB Mode=0" "Active Gradient=0"
echo "settings_exit_button: ok"
