#!/usr/bin/env bash
# Logging out: the session manager asks the program to save, and by the time the program answers that it is
# done the settings file holds the session's state, the same file as Exit writes; the program goes on running
# (the logout may still be cancelled) until the session manager tells it to end.
# $3 the session manager (SessionManager.cpp).
. "$(dirname "$0")/xsession.sh"
e2e_start_x
e2e_install_app "$1" "$2"

mkfifo "$E2E_WORK/sm-in"
"$3" <"$E2E_WORK/sm-in" >"$E2E_WORK/sm-out" 2>&1 &
exec 4>"$E2E_WORK/sm-in"
sm_said() { grep -qx "$1" "$E2E_WORK/sm-out"; }
sm_address() { [ -s "$E2E_WORK/sm-out" ]; }
e2e_wait "the session manager" sm_address
SESSION_MANAGER=$(head -n 1 "$E2E_WORK/sm-out")
case $SESSION_MANAGER in local/*) ;; *) fail "the session manager said: $SESSION_MANAGER" ;; esac
export SESSION_MANAGER

e2e_write_ini "[Color]" "Color0=10" "Color1=20" "Color2=30" "[View]" "Tab=1" "Format=3" "Left=1500" "Top=1200"
e2e_launch
e2e_wait "the program to register with the session manager" sm_said registered
e2e_type_green_7

echo save >&4
e2e_wait "the program's answer to the save request" sm_said "saved [01]"
sm_said "saved 1" || fail "the program answered that it could not save"
saved=(
    "[Color]" "Color0=10" "Color1=7" "Color2=30" "Brightness=0" "Gradient0=1967882" "Gradient1=0"
    "[View]" "Tab=1" "Format=3" "Left=1500" "Top=1200" "RGB Mode=0" "Active Gradient=0"
)
e2e_expect_ini "${saved[@]}"
kill -0 "$E2E_APP_PID" 2>/dev/null || fail "the save request ended the program"
e2e_viewable || fail "the save request closed the window"

echo die >&4
e2e_wait_exit >/dev/null
[ "$E2E_EXIT_CODE" = 0 ] || fail "exit code $E2E_EXIT_CODE when the session ended"
e2e_expect_ini "${saved[@]}"
echo "settings_session_save: ok"
