#!/usr/bin/env bash
# The program starts in a real X server, shows its fixed window with its caption, and ends when closed.
. "$(dirname "$0")/xsession.sh"
e2e_start_x
e2e_install_app "$1" "$2"
e2e_launch
[ "$(e2e_title)" = "${AMBREL_EXPECTED_CAPTION:?}" ] || fail "caption is '$(e2e_title)'"
read -r _ _ w h < <(e2e_window_geometry)
[ "$w" = 457 ] && [ "$h" = 400 ] || fail "window is ${w}x${h}, expected 457x400"
e2e_close_box
e2e_wait_exit >/dev/null
echo "smoke: ok"
