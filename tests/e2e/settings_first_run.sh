#!/usr/bin/env bash
# First run with no settings file: the window opens black at 150, 150 twips with its caption; Copy gives the
# decimal text "0"; the close box then creates the file with all twelve keys at their defaults, in order.
. "$(dirname "$0")/xsession.sh"
e2e_start_x
e2e_install_app "$1" "$2"
[ ! -e "$E2E_INI" ] || fail "a settings file is there before the first run"
e2e_launch

[ "$(e2e_title)" = "${AMBREL_EXPECTED_CAPTION:?}" ] || fail "caption is '$(e2e_title)'"
e2e_expect_window_at 10 10 "150 twips are 10 pixels"
read -r _ _ w h < <(e2e_window_geometry)
[ "$w $h" = "457 400" ] || fail "window is ${w}x${h}"

shot="$E2E_WORK/first.png"
black=()
for place in CLR0 CLR1 CLR2 CLRX PREVIEW_LEFT PREVIEW_RIGHT END0 END1; do
    var="E2E_AT_$place"
    black+=("${!var} 0 0 0 $place")
done
e2e_expect_screen "$shot" "${black[@]}" "$(e2e_at_gradient 128) 0 0 0 gradient"

# shellcheck disable=SC2086
e2e_click $E2E_AT_COPY
e2e_expect_clipboard 0 "Copy of black in decimal"
[ ! -e "$E2E_INI" ] || fail "the settings file was touched before the exit"

e2e_close_box
e2e_wait_exit >/dev/null
[ "$E2E_EXIT_CODE" = 0 ] || fail "exit code $E2E_EXIT_CODE"
e2e_expect_ini "[Color]" "Color0=0" "Color1=0" "Color2=0" "Brightness=0" "Gradient0=0" "Gradient1=0" \
    "[View]" "Tab=1" "Format=0" "Left=150" "Top=150" "RGB Mode=0" "Active Gradient=0"
echo "settings_first_run: ok"
