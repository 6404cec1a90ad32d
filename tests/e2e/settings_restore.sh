#!/usr/bin/env bash
# A prepared settings file restores the colour, brightness, gradient, page, format, byte order and position:
# checked on the screen (swatches, preview, gradient ends and bar), with xwininfo, and through Copy.
. "$(dirname "$0")/xsession.sh"
e2e_start_x
e2e_install_app "$1" "$2"
# Red 200, green 100, blue 50 and brightness +20 give (220, 120, 70), 4618460; the right end is active, the
# left one keeps its white.
e2e_write_ini "[Color]" "Color0=200" "Color1=100" "Color2=50" "Brightness=20" "Gradient0=16777215" \
    "Gradient1=0" "[View]" "Tab=2" "Format=1" "Left=3000" "Top=2250" "RGB Mode=1" "Active Gradient=1"
e2e_launch

e2e_expect_window_at 200 150 "3000, 2250 twips are 200, 150 pixels"

current="220 120 70"
shot="$E2E_WORK/system-page.png"
e2e_expect_screen "$shot" "$E2E_AT_PREVIEW_LEFT $current preview" "$E2E_AT_PREVIEW_RIGHT $current nearest colour" \
    "$E2E_AT_END0 255 255 255 inactive end keeps its stored colour" \
    "$E2E_AT_END1 $current active end takes the current colour" \
    "$(e2e_at_gradient 0) 255 255 255 first gradient column" \
    "$(e2e_at_gradient 127) 238 188 163 gradient column 127" "$(e2e_at_gradient 255) $current last gradient column"
# The system page is on top: the channel swatch is covered.
# shellcheck disable=SC2086,SC2046
[ "$(e2e_pixel "$shot" $E2E_AT_CLR0)" != "220 0 0" ] || fail "the channel page is on top, the saved tab was 2"

# Hex with byte order BBGGRR.
# shellcheck disable=SC2086,SC2046
e2e_click $E2E_AT_COPY
e2e_expect_clipboard 4678DC "Hex, BBGGRR"

# shellcheck disable=SC2086,SC2046
e2e_click $E2E_AT_TAB1
shot="$E2E_WORK/channel-page.png"
e2e_expect_screen "$shot" "$E2E_AT_CLR0 220 0 0 red swatch" "$E2E_AT_CLR1 0 120 0 green swatch" \
    "$E2E_AT_CLR2 0 0 70 blue swatch" "$E2E_AT_CLRX $current brightness swatch"

e2e_close_box
e2e_wait_exit >/dev/null
[ "$E2E_EXIT_CODE" = 0 ] || fail "exit code $E2E_EXIT_CODE"
# Nothing changed but the page, and the channels are written as the sliders stand.
e2e_expect_ini "[Color]" "Color0=200" "Color1=100" "Color2=50" "Brightness=20" "Gradient0=16777215" \
    "Gradient1=4618460" "[View]" "Tab=1" "Format=1" "Left=3000" "Top=2250" "RGB Mode=1" "Active Gradient=1"
echo "settings_restore: ok"
