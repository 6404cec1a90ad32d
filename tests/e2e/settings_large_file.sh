#!/usr/bin/env bash
# A settings file far too large to be one (2 GiB, sparse, its keys at the start): the program starts from the
# keys within the first 16 MiB, and at exit sets the whole file aside as Ostrel.ini.large, renamed and not
# copied, with a new file of the twelve keys in its place; the disk holds no more than those keys besides.
. "$(dirname "$0")/xsession.sh"
e2e_start_x
e2e_install_app "$1" "$2"

e2e_write_ini "[Color]" "Color0=10" "Color1=20" "Color2=30" "[View]" "Tab=1" "Format=3" "Left=1500" "Top=1200"
# A key beyond the limit is not read.
truncate -s 1G "$E2E_INI"
printf "%s\n" "[Color]" "Brightness=50" >>"$E2E_INI"
truncate -s 2G "$E2E_INI"
inode=$(stat -c %i "$E2E_INI")
used=$(du -sk "$E2E_APP_DIR" | cut -f1)

e2e_launch
e2e_type_green_7
# shellcheck disable=SC2086
e2e_click $E2E_AT_EXIT
e2e_wait_exit >/dev/null
[ "$E2E_EXIT_CODE" = 0 ] || fail "exit code $E2E_EXIT_CODE"
e2e_expect_ini "[Color]" "Color0=10" "Color1=7" "Color2=30" "Brightness=0" "Gradient0=1967882" "Gradient1=0" \
    "[View]" "Tab=1" "Format=3" "Left=1500" "Top=1200" "RGB Mode=0" "Active Gradient=0"
aside="$E2E_INI.large"
[ "$(stat -c %i "$aside")" = "$inode" ] || fail "the large file was not renamed aside"
[ "$(stat -c %s "$aside")" = $((2 << 30)) ] || fail "the large file set aside is $(stat -c %s "$aside") bytes"
grown=$(($(du -sk "$E2E_APP_DIR" | cut -f1) - used))
[ "$grown" -le 8 ] || fail "the folder uses $grown KiB more on the disk"
echo "settings_large_file: ok"
