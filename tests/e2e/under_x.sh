#!/usr/bin/env bash
# Runs a test program in a private X server, through Qt's X11 platform: a widget test measured with the fonts
# and metrics of a real display.
. "$(dirname "$0")/xsession.sh"
e2e_start_x
QT_QPA_PLATFORM=xcb "$@"
