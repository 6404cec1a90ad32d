#!/usr/bin/env bash
# The Exit button and the close box end the same session with the same settings file.
. "$(dirname "$0")/xsession.sh"
e2e_start_x
e2e_install_app "$1" "$2"

for way in exit close-box; do
    e2e_settings_session "$way"
    [ "$E2E_EXIT_CODE" = 0 ] || fail "$way: exit code $E2E_EXIT_CODE"
done
cmp -s "$E2E_WORK/exit.ini" "$E2E_WORK/close-box.ini" ||
    fail "Exit and the close box wrote different files:$(diff "$E2E_WORK/exit.ini" "$E2E_WORK/close-box.ini")"
e2e_expect_session_saved
echo "settings_exit_button: ok"
