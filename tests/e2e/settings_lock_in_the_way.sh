#!/usr/bin/env bash
# The settings are saved whatever stands where the lock and the work file go: a lock path that is a link or
# a folder, the old work file's name taken by a folder, another program that holds the lock and never lets
# go. The exit waits a short while for such a holder, a second SIGTERM ends the wait at once, and then the
# file is written all the same.
. "$(dirname "$0")/xsession.sh"
e2e_start_x
e2e_install_app "$1" "$2"
lock="$E2E_INI.lock"

start=("[Color]" "Color0=10" "Color1=20" "Color2=30" "[View]" "Tab=1" "Format=3" "Left=1500" "Top=1200")
after=("[Color]" "Color0=10" "Color1=7" "Color2=30" "Brightness=0" "Gradient0=1967882" "Gradient1=0"
    "[View]" "Tab=1" "Format=3" "Left=1500" "Top=1200" "RGB Mode=0" "Active Gradient=0")
# One session: green typed as 7 over the 20.
session() {
    e2e_write_ini "${start[@]}"
    e2e_launch
    e2e_type_green_7
}
# The program's end: exit status 0 and the new file; $1 what was in the way.
saved() {
    e2e_wait_exit >/dev/null
    [ "$E2E_EXIT_CODE" = 0 ] || fail "$1: exit code $E2E_EXIT_CODE"
    e2e_expect_ini "${after[@]}"
}

for odd in lock-link lock-folder tmp-folder; do
    case $odd in
    lock-link) ln -s nowhere "$lock" ;;
    lock-folder) mkdir "$lock" ;;
    tmp-folder) mkdir "$E2E_INI.tmp" ;;
    esac
    session
    # shellcheck disable=SC2086
    e2e_click $E2E_AT_EXIT
    saved "$odd"
    rm -rf "$lock" "$E2E_INI.tmp"
done

# This shell holds the lock until it ends.
exec 9>"$lock"
flock -x 9
for signals in 1 2; do
    session
    kill -TERM "$E2E_APP_PID"
    # Apart: two signals that come before the program runs again are one.
    sleep 0.5
    sent=$(date +%s%N)
    [ "$signals" = 1 ] || kill -TERM "$E2E_APP_PID"
    saved "held lock, $signals SIGTERM"
    took=$((($(date +%s%N) - sent) / 1000000))
    # The wait for the holder is 2 s, 1.5 s of it left after the pause; a second signal ends it at once.
    [ "$signals" = 1 ] || [ "$took" -lt 1000 ] || fail "a second SIGTERM did not end the wait: $took ms"
done
echo "settings_lock_in_the_way: ok"
