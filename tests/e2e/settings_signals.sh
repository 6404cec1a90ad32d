#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the program as the close box does, with the same settings file as Exit; an X
# server that goes away while the program runs still leaves the settings of the last state.
. "$(dirname "$0")/xsession.sh"
e2e_start_x
e2e_install_app "$1" "$2"

start=("[Color]" "Color0=10" "Color1=20" "Color2=30" "[View]" "Tab=1" "Format=3" "Left=1500" "Top=1200")
# One session: green typed as 7 over the 20, seen on its swatch; then the way out given as $1.
session() {
    e2e_write_ini "${start[@]}"
    e2e_launch
    e2e_type_green_7
    case $1 in
    exit)
        # shellcheck disable=SC2086
        e2e_click $E2E_AT_EXIT
        ;;
    x-server-gone)
        kill "$E2E_XVFB_PID"
        wait "$E2E_XVFB_PID" 2>/dev/null || true
        E2E_XVFB_PID=""
        ;;
    *) kill -s "$1" "$E2E_APP_PID" ;;
    esac
    e2e_wait_exit >/dev/null
    cp "$E2E_INI" "$E2E_WORK/$1.ini"
}

session exit
[ "$E2E_EXIT_CODE" = 0 ] || fail "Exit: exit code $E2E_EXIT_CODE"
for signal in TERM INT HUP; do
    session "$signal"
    [ "$E2E_EXIT_CODE" = 0 ] || fail "SIG$signal: exit code $E2E_EXIT_CODE, the close box gives 0"
    cmp -s "$E2E_WORK/exit.ini" "$E2E_WORK/$signal.ini" ||
        fail "SIG$signal wrote another file than Exit:$(diff "$E2E_WORK/exit.ini" "$E2E_WORK/$signal.ini")"
done
# Last: it takes the server with it.
session x-server-gone
cmp -s "$E2E_WORK/exit.ini" "$E2E_WORK/x-server-gone.ini" ||
    fail "the lost display left another file than Exit:$(diff "$E2E_WORK/exit.ini" "$E2E_WORK/x-server-gone.ini")"
e2e_expect_ini "[Color]" "Color0=10" "Color1=7" "Color2=30" "Brightness=0" "Gradient0=1967882" "Gradient1=0" \
    "[View]" "Tab=1" "Format=3" "Left=1500" "Top=1200" "RGB Mode=0" "Active Gradient=0"
echo "settings_signals: ok"
