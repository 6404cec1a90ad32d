#!/usr/bin/env bash
# The program starts in a real X server, shows its fixed window with its caption and the icon file's two
# images as its icon, and ends when closed.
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
e2e_close_box
e2e_wait_exit >/dev/null
echo "smoke: ok"
