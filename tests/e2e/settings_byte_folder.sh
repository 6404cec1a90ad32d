#!/usr/bin/env bash
# A program folder whose name is no UTF-8 (a Latin-1 "é", the byte E9) keeps its settings file: read at start,
# written there at exit, and the configuration folder is never used.
. "$(dirname "$0")/xsession.sh"
e2e_start_x
e2e_install_app "$1" "$2" "$(printf 'caf\xe9')"
export XDG_CONFIG_HOME="$E2E_WORK/config"

e2e_write_ini "[Color]" "Color0=200" "Color1=100" "Color2=50" "[View]" "Left=3000" "Top=2250"
e2e_launch
# The saved place and colour were read from that folder.
e2e_expect_window_at 200 150 "3000, 2250 twips"
# shellcheck disable=SC2086
e2e_expect_screen "$E2E_WORK/shot.png" "$E2E_AT_CLR0 200 0 0 red swatch"
e2e_close_box
e2e_wait_exit >/dev/null
[ "$E2E_EXIT_CODE" = 0 ] || fail "exit code $E2E_EXIT_CODE"
e2e_expect_ini "[Color]" "Color0=200" "Color1=100" "Color2=50" "Brightness=0" "Gradient0=3302600" "Gradient1=0" \
    "[View]" "Left=3000" "Top=2250" "Tab=1" "Format=0" "RGB Mode=0" "Active Gradient=0"
[ ! -e "$XDG_CONFIG_HOME" ] || fail "the configuration folder was used: $(find "$XDG_CONFIG_HOME")"
echo "settings_byte_folder: ok"
