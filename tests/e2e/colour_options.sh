#!/usr/bin/env bash
# --color starts with that colour instead of the saved one (the saved brightness goes back to 0, as for any
# colour taken); --print prints the colour shown when the program ends, and the settings keep that colour.
. "$(dirname "$0")/xsession.sh"
e2e_start_x
e2e_install_app "$1" "$2"
e2e_write_ini "[Color]" "Color0=200" "Color1=100" "Color2=50" "Brightness=40" "Gradient0=0" "Gradient1=0" \
    "[View]" "Tab=1" "Format=1" "Left=150" "Top=150" "RGB Mode=0" "Active Gradient=0"
out="$E2E_WORK/printed"

E2E_APP_STDOUT=$out e2e_launch --color "hsl(120 100% 25%)" --print css-rgb
green="0 128 0"
e2e_expect_screen "$E2E_WORK/started.png" "$E2E_AT_CLRX $green brightness swatch" \
    "$E2E_AT_PREVIEW_LEFT $green preview" "$E2E_AT_CLR0 0 0 0 red swatch" "$E2E_AT_CLR1 $green green swatch" \
    "$E2E_AT_END0 $green active gradient end"
# The saved Hex format stays.
# shellcheck disable=SC2086,SC2046
e2e_click $E2E_AT_COPY
e2e_expect_clipboard 008000 "Copy in the saved format"
e2e_close_box
e2e_wait_exit >/dev/null
[ "$E2E_EXIT_CODE" = 0 ] || fail "exit code $E2E_EXIT_CODE"
[ "$(cat "$out")" = "rgb(0, 128, 0)" ] || fail "--print css-rgb printed '$(cat "$out")'"
e2e_expect_ini "[Color]" "Color0=0" "Color1=128" "Color2=0" "Brightness=0" "Gradient0=32768" "Gradient1=0" \
    "[View]" "Tab=1" "Format=1" "Left=150" "Top=150" "RGB Mode=0" "Active Gradient=0"

# Without --color the saved colour comes back; a plain number for --color is decimal, whatever the format.
E2E_APP_STDOUT=$out e2e_launch --print hex
e2e_expect_screen "$E2E_WORK/saved.png" "$E2E_AT_CLRX $green saved colour"
e2e_close_box
e2e_wait_exit >/dev/null
[ "$(cat "$out")" = "008000" ] || fail "--print hex printed '$(cat "$out")'"

E2E_APP_STDOUT=$out e2e_launch --color 255 --print hsl
e2e_expect_screen "$E2E_WORK/decimal.png" "$E2E_AT_CLRX 255 0 0 decimal 255 is red"
# The colour shown at the end is printed, also after it changed: green typed into its box, a digit at a time.
# shellcheck disable=SC2086,SC2046
e2e_select_box $E2E_AT_TXTCLR1
e2e_type 6
e2e_expect_screen "$E2E_WORK/changed.png" "$E2E_AT_CLRX 255 6 0 first digit typed"
e2e_type 4
e2e_expect_screen "$E2E_WORK/changed.png" "$E2E_AT_CLRX 255 64 0 green typed"
e2e_close_box
e2e_wait_exit >/dev/null
[ "$(cat "$out")" = "hsl(15, 100%, 50%)" ] || fail "--print hsl printed '$(cat "$out")'"
echo "colour_options: ok"
