#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the program as the close box does, with the same settings file as Exit; an X
# server that goes away while the program runs still leaves the settings of the last state.
. "$(dirname "$0")/xsession.sh"
e2e_start_x
e2e_install_app "$1" "$2"

# The ways out besides Exit: a signal by its name, or the X server taken away.
e2e_leave() {
    case $1 in
    x-server-gone)
        kill "$E2E_XVFB_PID"
        wait "$E2E_XVFB_PID" 2>/dev/null || true
        E2E_XVFB_PID=""
        ;;
    *) kill -s "$1" "$E2E_APP_PID" ;;
    esac
}

e2e_settings_session exit
[ "$E2E_EXIT_CODE" = 0 ] || fail "Exit: exit code $E2E_EXIT_CODE"
for signal in TERM INT HUP; do
    e2e_settings_session "$signal"
    [ "$E2E_EXIT_CODE" = 0 ] || fail "SIG$signal: exit code $E2E_EXIT_CODE, the close box gives 0"
    cmp -s "$E2E_WORK/exit.ini" "$E2E_WORK/$signal.ini" ||
        fail "SIG$signal wrote another file than Exit:$(diff "$E2E_WORK/exit.ini" "$E2E_WORK/$signal.ini")"
done
# Last: it takes the server with it.
e2e_settings_session x-server-gone
cmp -s "$E2E_WORK/exit.ini" "$E2E_WORK/x-server-gone.ini" ||
    fail "the lost display left another file than Exit:$(diff "$E2E_WORK/exit.ini" "$E2E_WORK/x-server-gone.ini")"
e2e_expect_session_saved
echo "settings_signals: ok"
