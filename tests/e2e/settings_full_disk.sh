#!/usr/bin/env bash
# A disk that fills up while the settings are written at exit leaves the old file as it was, byte for byte,
# and the program says so: one line on standard error, exit status 1.
# A file-size limit stands for the full disk: past it every write fails (EFBIG; SIGXFSZ is ignored here, and
# an ignored signal stays ignored in the program).
. "$(dirname "$0")/xsession.sh"
e2e_start_x
e2e_install_app "$1" "$2"
command -v prlimit >/dev/null || fail "prlimit (util-linux) is missing"

before=("[Color]" "Color0=10" "Color1=20" "Color2=30" "Brightness=0" "Gradient0=1971210" "Gradient1=0"
    "[View]" "Tab=1" "Format=3" "Left=1500" "Top=1200" "RGB Mode=0" "Active Gradient=0")
# Limits below and above the first buffered write of a small file.
for limit in 0 40 100; do
    e2e_write_ini "${before[@]}"
    trap '' XFSZ
    # Standard error through a pipe: the limit would stop a file there as well.
    E2E_WRAPPER=(bash -c 'exec "$@" 2> >(cat >"$0")' "$E2E_WORK/stderr" prlimit "--fsize=$limit")
    e2e_launch
    trap - XFSZ
    # Green 7 instead of 20: the new file would differ.
    e2e_type_green_7
    # shellcheck disable=SC2086
    e2e_click $E2E_AT_EXIT
    e2e_wait_exit >/dev/null
    [ "$E2E_EXIT_CODE" = 1 ] || fail "limit $limit: exit code $E2E_EXIT_CODE"
    e2e_wait "the line on standard error" grep -q "^ostrel: .*$E2E_INI" "$E2E_WORK/stderr"
    [ "$(grep -c "^ostrel: " "$E2E_WORK/stderr")" = 1 ] ||
        fail "limit $limit: not one line about the file: $(cat "$E2E_WORK/stderr")"
    e2e_expect_ini "${before[@]}"
    leftovers=$(ls -A "$E2E_WORK/app" | grep -v -x -e ostrel -e Ostrel.ini || true)
    [ -z "$leftovers" ] || fail "limit $limit: left behind: $leftovers"
done
echo "settings_full_disk: ok"
