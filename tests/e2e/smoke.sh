#!/usr/bin/env bash
# The program starts in a real X server, shows its fixed window with its caption and the icon file's two
# images as its icon, paints it pixel for pixel as the window's screenshot test sees it on a first run, and
# ends when closed.
. "$(dirname "$0")/xsession.sh"
e2e_start_x
e2e_install_app "$1" "$2"
e2e_launch
[ "$(e2e_title)" = "${AMBREL_EXPECTED_CAPTION:?}" ] || fail "caption is '$(e2e_title)'"
read -r _ _ w h < <(e2e_window_geometry)
[ "$w" = 457 ] && [ "$h" = 400 ] || fail "window is ${w}x${h}, expected 457x400"
# What the window hands to the window manager: the 16 and the 32 pixel image, none of the theme's larger ones.
icons=$(xprop -id "$E2E_WID" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
[ "$icons" = "Icon (16 x 16) Icon (32 x 32) " ] || fail "window icon images: '$icons'"
# The reference of the screenshot test, made in the test's own process: the executable's start (its fonts
# read on a thread of their own while the application starts) paints the same window.
reference="$(dirname "$0")/../window/screenshots/first-run.png"
same_as_reference() {
    e2e_screenshot "$E2E_WORK/first.png"
    [ "$(compare -metric AE "$E2E_WORK/first.png" "$reference" null: 2>&1)" = 0 ]
}
e2e_wait "the window painted as the first-run reference" same_as_reference
e2e_close_box
e2e_wait_exit >/dev/null
echo "smoke: ok"
