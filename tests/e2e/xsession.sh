# Sourced by the end-to-end scenarios: a private X server, the real program in a folder of its own, and the
# few things a person does with it (click, drag, type, read pixels, read the clipboard).
set -euo pipefail

E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/ambrel-e2e.XXXXXX")
E2E_XVFB_PID=""
E2E_APP_PID=""
E2E_WID=""

e2e_cleanup() {
    [ -n "$E2E_APP_PID" ] && kill "$E2E_APP_PID" 2>/dev/null || true
    [ -n "$E2E_XVFB_PID" ] && kill "$E2E_XVFB_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A display number nobody uses; the server is ours for this scenario only.
e2e_start_x() {
    local n
    for n in $(seq 200 400); do
        if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
            Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
            E2E_XVFB_PID=$!
            export DISPLAY=":$n"
            local _
            for _ in $(seq 1 100); do
                xdpyinfo >/dev/null 2>&1 && return 0
                kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
                sleep 0.05
            done
        fi
    done
    fail "no X server could be started"
}

# Copies the executable into a folder of its own, so that its settings file lands there.
# $1 the program, $2 the close-box helper.
e2e_install_app() {
    mkdir -p "$E2E_WORK/app"
    cp "$1" "$E2E_WORK/app/ostrel"
    E2E_INI="$E2E_WORK/app/Ostrel.ini"
    E2E_CLOSE_WINDOW=$2
}

# What the window manager's close box does.
e2e_close_box() {
    "$E2E_CLOSE_WINDOW" "$E2E_WID"
}

e2e_launch() {
    QT_QPA_PLATFORM=xcb "$E2E_WORK/app/ostrel" "$@" &
    E2E_APP_PID=$!
    local deadline=$((SECONDS + 20))
    E2E_WID=""
    while [ -z "$E2E_WID" ] && [ $SECONDS -lt $deadline ]; do
        E2E_WID=$(xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null | head -n 1 || true)
        kill -0 "$E2E_APP_PID" 2>/dev/null || fail "the program exited before showing its window"
        [ -n "$E2E_WID" ] || sleep 0.05
    done
    [ -n "$E2E_WID" ] || fail "no window within 20 s"
    sleep 0.5
    # No window manager: give the window the keyboard by clicking into an empty spot of it.
    xdotool windowfocus --sync "$E2E_WID" 2>/dev/null || true
}

# Waits for the program to end by itself; prints its exit code.
e2e_wait_exit() {
    local deadline=$((SECONDS + ${1:-10}))
    while kill -0 "$E2E_APP_PID" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.05; done
    kill -0 "$E2E_APP_PID" 2>/dev/null && fail "the program did not end"
    local rc=0
    wait "$E2E_APP_PID" || rc=$?
    E2E_APP_PID=""
    echo "$rc"
}

e2e_window_geometry() {
    xwininfo -id "$E2E_WID" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width/{w=$2} /Height/{h=$2} END{print x, y, w, h}'
}

e2e_title() {
    xdotool getwindowname "$E2E_WID"
}

# Client coordinates of the window.
e2e_click() {
    xdotool mousemove --window "$E2E_WID" "$1" "$2" click "${3:-1}"
    sleep 0.15
}

e2e_move() {
    xdotool mousemove --window "$E2E_WID" "$1" "$2"
    sleep 0.05
}

e2e_down() {
    xdotool mousedown "${1:-1}"
    sleep 0.05
}

e2e_up() {
    xdotool mouseup "${1:-1}"
    sleep 0.15
}

e2e_type() {
    xdotool type --delay 30 "$1"
    sleep 0.15
}

e2e_key() {
    xdotool key "$@"
    sleep 0.15
}

e2e_screenshot() {
    import -window "$E2E_WID" "$1"
}

# "R G B" of a pixel of a screenshot.
e2e_pixel() {
    /usr/bin/convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}

e2e_expect_pixel() {
    local got
    got=$(e2e_pixel "$1" "$2" "$3")
    [ "$got" = "$4" ] || fail "pixel ($2, $3) of $(basename "$1") is '$got', expected '$4'${5:+ ($5)}"
}

e2e_clipboard() {
    xclip -o -selection clipboard 2>/dev/null || true
}
