#!/usr/bin/env bash
# On a 16-bit screen (5, 6 and 5 bits) the preview's right half shows the colour the screen really shows for
# the left half's, and a drag on the gradient bar picks the colour as the screen shows it: both are colours
# the screen shows as they are, as the X server itself reports its levels (blue level 12 is 99).
. "$(dirname "$0")/xsession.sh"
e2e_start_x 16
e2e_install_app "$1" "$2"
e2e_write_ini "[Color]" "Color0=7" "Color1=3" "Color2=100" "[View]" "Format=3"
e2e_launch
shot="$E2E_WORK/shot.png"

# Copies the result text with someone else's text on the clipboard before, and waits for $1; $2 says when.
expect_copied() {
    printf 'foreign' | xclip -selection clipboard -i
    e2e_expect_clipboard foreign "prepared"
    # shellcheck disable=SC2086
    e2e_click $E2E_AT_COPY
    e2e_expect_clipboard "$1" "$2"
}

# (7, 3, 100) keeps red 0, green 0 and blue level 12 on this screen: both halves look alike (ImageMagick
# reads level 12 as 98).
expect_copied "RGB(7,3,100)" "at the start"
e2e_expect_screen "$shot" "$E2E_AT_PREVIEW_LEFT 0 0 98 colour" "$E2E_AT_PREVIEW_RIGHT 0 0 98 nearest colour"
# shellcheck disable=SC2086
e2e_click $E2E_AT_PREVIEW_RIGHT
expect_copied "RGB(0,0,99)" "the nearest colour taken over"
# It shows as itself: taken over again, it stays.
# shellcheck disable=SC2086
e2e_click $E2E_AT_PREVIEW_RIGHT
expect_copied "RGB(0,0,99)" "the nearest colour taken over twice"

# A black-to-white bar: the right end made active and typed white, then the left end active and typed black.
# shellcheck disable=SC2086
{
    e2e_click $E2E_AT_END1
    e2e_click $E2E_AT_TXTMAIN
    e2e_key ctrl+a
    e2e_type "RGB(255,255,255)"
    e2e_click $E2E_AT_END0
    e2e_click $E2E_AT_TXTMAIN
    e2e_key ctrl+a
    e2e_type "RGB(0,0,0)"
}
e2e_expect_screen "$shot" "$(e2e_at_gradient 0) 0 0 0 first step" "$(e2e_at_gradient 255) 255 255 255 last step"

# Step 100 is grey 100 in the blend; the screen shows it as red and blue level 12, green level 25.
e2e_move 139 350
e2e_down
e2e_up
expect_copied "RGB(99,101,99)" "picked at step 100"

e2e_close_box
e2e_wait_exit >/dev/null
echo "display_16bit: ok"
