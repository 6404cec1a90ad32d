#!/usr/bin/env bash
# Without a display that can be opened the program says so in one line on standard error, naming the display,
# and exits with status 1: no core dump, no Qt message. So does it when Qt gives up on the display after that
# check. --help and --version need no display.
set -u
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# $1 the line expected, then the environment to run in, then "--" and the program's arguments.
refused() {
    local expected=$1 status=0 environment=()
    shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        environment+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM ${environment[@]+"${environment[@]}"} \
        "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" = 1 ] || fail "$*: exit status $status, expected 1 ($(head -c 300 "$work/err"))"
    [ ! -s "$work/out" ] || fail "$*: printed '$(cat "$work/out")' on standard output"
    [ "$(cat "$work/err")" = "$expected" ] || fail "$*: wrote '$(cat "$work/err")', expected '$expected'"
}

# An X display number nobody serves.
n=4700
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done

refused "ostrel: cannot open a display (neither DISPLAY nor WAYLAND_DISPLAY is set)"
refused "ostrel: cannot open display :$n" "DISPLAY=:$n"
refused "ostrel: cannot open Wayland display $work/wayland-0" "WAYLAND_DISPLAY=$work/wayland-0"
refused "ostrel: cannot open display :$n or Wayland display wayland-0" "DISPLAY=:$n" WAYLAND_DISPLAY=wayland-0 \
    "XDG_RUNTIME_DIR=$work"
refused "ostrel: cannot open a display (DISPLAY is not set)" "WAYLAND_DISPLAY=$work/w" QT_QPA_PLATFORM=xcb
# A display's name is shown as it is, never as a line break or a turn of direction.
refused "ostrel: cannot open display :$n\\u202E\\u000Ax" "DISPLAY=:$n"$'\xe2\x80\xae\nx'
# Picking needs a display as well.
refused "ostrel: cannot open display :$n" "DISPLAY=:$n" -- --pick

# Qt gives up on the display after the check passed (here: a platform that needs no display, whose plug-in
# is not there; so a display that went away in between fails): one line naming Qt's reason, status 1, no
# abort. Qt's own lines about plug-ins are not shown.
for arguments in "" --pick; do
    status=0
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=no-such-platform "$program" $arguments >"$work/out" \
        2>"$work/err" || status=$?
    [ "$status" = 1 ] || fail "Qt without its platform ($arguments): exit status $status, expected 1"
    [ ! -s "$work/out" ] || fail "Qt without its platform ($arguments): printed '$(cat "$work/out")'"
    if [ "$(wc -l <"$work/err")" != 1 ] || ! grep -q '^ostrel: cannot open a display: .*no-such-platform' "$work/err"; then
        fail "Qt without its platform ($arguments): wrote '$(cat "$work/err")'"
    fi
done
# Qt's reason names the platform as the environment gave it: a terminal's escape in it is shown escaped.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=no-such-platform$'\e[8m' "$program" >"$work/out" \
    2>"$work/err" || status=$?
[ "$status" = 1 ] && grep -qF 'no-such-platform\u001B[8m' "$work/err" ||
    fail "Qt without its platform, an escape in its name: status $status, wrote '$(cat "$work/err")'"

for option in --help --version; do
    env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$option" >/dev/null 2>&1 || fail "$option needs a display"
done
echo "no display: ok"
