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

# How long a step waits for what it expects before it fails, in seconds. Generous: a loaded or small machine
# can take seconds to start the program or to repaint, and a step that holds returns at once.
E2E_TIMEOUT=${E2E_TIMEOUT:-30}

# Runs the command until it succeeds; after E2E_TIMEOUT seconds fails, naming what it waited for. Every step
# waits for what it expects to see, never for a fixed time.
e2e_wait() {
    local what=$1 deadline=$((SECONDS + E2E_TIMEOUT))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || fail "timed out waiting for $what"
        sleep 0.02
    done
}

# A display number nobody uses; the server is ours for this scenario only. The server picks the number itself
# (-displayfd): scenarios started at the same moment would otherwise pick the same free number and share one.
# -noreset: without it the server resets when its last client leaves, and a program connecting in that moment
# is refused. -r: no key repeats; xdotool holds a key down between its press and its release, and on a loaded
# machine it can be held past the repeat delay, which would type the key again. $1 the screen's bits per pixel,
# 24 unless given; E2E_SCREEN_SIZE its size, 1280x1024 unless set.
e2e_start_x() {
    local ready="$E2E_WORK/display" deadline=$((SECONDS + E2E_TIMEOUT))
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN_SIZE:-1280x1024}x${1:-24}" -nolisten tcp -noreset -r 3>"$ready" \
        >/dev/null 2>&1 &
    E2E_XVFB_PID=$!
    while [ $SECONDS -lt $deadline ]; do
        if [ -s "$ready" ]; then
            DISPLAY=":$(head -n 1 "$ready")"
            export DISPLAY
            xdpyinfo >/dev/null 2>&1 && return 0
        fi
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
        sleep 0.05
    done
    fail "no X server could be started"
}

# Copies the executable into a folder of its own, so that its settings file lands there.
# $1 the program, $2 the close-box helper, $3 the folder's name (any bytes; "app" unless given).
e2e_install_app() {
    E2E_APP_DIR="$E2E_WORK/${3:-app}"
    mkdir -p "$E2E_APP_DIR"
    cp "$1" "$E2E_APP_DIR/ostrel"
    E2E_INI="$E2E_APP_DIR/Ostrel.ini"
    E2E_CLOSE_WINDOW=$2
}

# What the window manager's close box does.
e2e_close_box() {
    "$E2E_CLOSE_WINDOW" "$E2E_WID"
}

# The program's standard output goes to the file E2E_APP_STDOUT names, when set; it runs under a command of
# its own (prlimit, say) when E2E_WRAPPER is set (an array).
e2e_launch() {
    QT_QPA_PLATFORM=xcb ${E2E_WRAPPER[@]+"${E2E_WRAPPER[@]}"} "$E2E_APP_DIR/ostrel" "$@" >"${E2E_APP_STDOUT:-/dev/stdout}" &
    E2E_APP_PID=$!
    local deadline=$((SECONDS + E2E_TIMEOUT))
    E2E_WID=""
    while [ -z "$E2E_WID" ] && [ $SECONDS -lt $deadline ]; do
        E2E_WID=$(xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null | head -n 1 || true)
        kill -0 "$E2E_APP_PID" 2>/dev/null || fail "the program exited before showing its window"
        [ -n "$E2E_WID" ] || sleep 0.05
    done
    [ -n "$E2E_WID" ] || fail "no window within $E2E_TIMEOUT s"
    e2e_wait "the window to be shown" e2e_viewable
    # No window manager: give the window the keyboard ourselves.
    xdotool windowfocus --sync "$E2E_WID" 2>/dev/null || true
}

e2e_viewable() {
    xwininfo -id "$E2E_WID" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# Waits for the program to end by itself ($1 seconds at most, E2E_TIMEOUT unless given); prints its exit code
# and keeps it in E2E_EXIT_CODE (call it outside a command substitution: only this shell can wait for the
# program).
e2e_wait_exit() {
    local deadline=$((SECONDS + ${1:-$E2E_TIMEOUT}))
    while kill -0 "$E2E_APP_PID" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.05; done
    kill -0 "$E2E_APP_PID" 2>/dev/null && fail "the program did not end"
    local rc=0
    wait "$E2E_APP_PID" || rc=$?
    E2E_APP_PID=""
    E2E_EXIT_CODE=$rc
    echo "$rc"
}

e2e_window_geometry() {
    xwininfo -id "$E2E_WID" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width/{w=$2} /Height/{h=$2} END{print x, y, w, h}'
}

# Waits for the window's top-left corner to stand at $1, $2 on the screen; $3 says why.
e2e_expect_window_at() {
    local x y deadline=$((SECONDS + E2E_TIMEOUT))
    while read -r x y _ < <(e2e_window_geometry) && [ "$x $y" != "$1 $2" ]; do
        [ $SECONDS -lt $deadline ] || fail "window at $x, $y, expected $1, $2${3:+ ($3)}"
        sleep 0.02
    done
}

e2e_title() {
    xdotool getwindowname "$E2E_WID"
}

# Input in client coordinates of the window. The X server hands it to the program in order; what a step
# expects to see afterwards is waited for by the step that checks it.
e2e_click() {
    xdotool mousemove --window "$E2E_WID" "$1" "$2" click "${3:-1}"
}

e2e_move() {
    xdotool mousemove --window "$E2E_WID" "$1" "$2"
}

e2e_down() {
    xdotool mousedown "${1:-1}"
}

e2e_up() {
    xdotool mouseup "${1:-1}"
}

# Selects the whole text of a channel box with the mouse: a drag from the click point $1, $2 (inside the box,
# right of its text) to beyond the box's left edge. Not with Ctrl+A: the box handles every key release and
# yields to the event loop before it rewrites itself, so a key pressed while the window is still handling the
# release of A or Ctrl is overwritten. The first key typed after this drag is safe; a further one is typed once
# the window shows the previous one.
e2e_select_box() {
    xdotool mousemove --window "$E2E_WID" "$(($1 + 20))" "$2" mousedown 1 \
        mousemove --window "$E2E_WID" "$(($1 - 60))" "$2" mouseup 1
}

e2e_type() {
    xdotool type --delay 30 "$1"
}

# Green 7 typed over the green box's text, and waited for on its swatch: the settings scenarios' one change of
# the session. (A click or a close message that came while the box still handled the key would run inside that
# handler's yield, before the colour is complete.)
e2e_type_green_7() {
    # shellcheck disable=SC2086
    e2e_select_box $E2E_AT_TXTCLR1
    e2e_type 7
    e2e_expect_screen "$E2E_WORK/typed.png" "$E2E_AT_CLR1 0 7 0 green swatch"
}

# The settings scenarios' session: the file gives (10, 20, 30) on the second page in the fourth format, green
# is typed as 7, and the program is left the way $1 names: exit (the Exit button), close-box, or a way the
# scenario's own e2e_leave takes. The file written is kept as $E2E_WORK/$1.ini, the exit code in E2E_EXIT_CODE.
e2e_settings_session() {
    e2e_write_ini "[Color]" "Color0=10" "Color1=20" "Color2=30" "[View]" "Tab=1" "Format=3" "Left=1500" "Top=1200"
    e2e_launch
    e2e_type_green_7
    case $1 in
    exit)
        # shellcheck disable=SC2086
        e2e_click $E2E_AT_EXIT
        ;;
    close-box) e2e_close_box ;;
    *) e2e_leave "$1" ;;
    esac
    e2e_wait_exit >/dev/null
    cp "$E2E_INI" "$E2E_WORK/$1.ini"
}

# What that session leaves: (10, 7, 30), 1967882, on the first gradient end; keys missing from the file go to
# the end of their section.
e2e_expect_session_saved() {
    e2e_expect_ini "[Color]" "Color0=10" "Color1=7" "Color2=30" "Brightness=0" "Gradient0=1967882" "Gradient1=0" \
        "[View]" "Tab=1" "Format=3" "Left=1500" "Top=1200" "RGB Mode=0" "Active Gradient=0"
}

e2e_key() {
    xdotool key "$@"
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

# Screenshots into $1 until every expectation after it holds, each "X Y R G B what" (client pixels, then
# the colour); fails naming the first one that does not once the time is up. The last screenshot stays in $1.
e2e_expect_screen() {
    local shot=$1 deadline=$((SECONDS + E2E_TIMEOUT)) format="" expectation x y r g b what
    shift
    for expectation in "$@"; do
        read -r x y _ <<<"$expectation"
        format+="%[fx:int(255*p{$x,$y}.r)] %[fx:int(255*p{$x,$y}.g)] %[fx:int(255*p{$x,$y}.b)]\n"
    done
    while :; do
        e2e_screenshot "$shot"
        local got=() mismatch=""
        mapfile -t got < <(/usr/bin/convert "$shot" -format "$format" info:)
        local i=0
        for expectation in "$@"; do
            read -r x y r g b what <<<"$expectation"
            if [ "${got[$i]:-}" != "$r $g $b" ]; then
                mismatch="pixel ($x, $y) is '${got[$i]:-}', expected '$r $g $b' ($what)"
                break
            fi
            i=$((i + 1))
        done
        [ -z "$mismatch" ] && return 0
        [ $SECONDS -lt $deadline ] || fail "$mismatch"
        sleep 0.02
    done
}

e2e_clipboard() {
    xclip -o -selection clipboard 2>/dev/null || true
}

# Waits for the clipboard to hold exactly the text $1; $2 says what for.
e2e_expect_clipboard() {
    local deadline=$((SECONDS + E2E_TIMEOUT)) got
    while got=$(e2e_clipboard) && [ "$got" != "$1" ]; do
        [ $SECONDS -lt $deadline ] || fail "clipboard holds '$got', expected '$1'${2:+ ($2)}"
        sleep 0.02
    done
}

# Client pixels (at 96 dpi) of the displays that show the colour: channel swatches, brightness swatch, the
# two halves of the preview, the gradient ends, gradient column i (0..255) and the command buttons.
# shellcheck disable=SC2034
E2E_AT_CLR0="399 62" E2E_AT_CLR1="399 98" E2E_AT_CLR2="399 134" E2E_AT_CLRX="399 194"
E2E_AT_PREVIEW_LEFT="368 333" E2E_AT_PREVIEW_RIGHT="422 333"
E2E_AT_END0="17 350" E2E_AT_END1="317 350"
e2e_at_gradient() { echo "$((40 + $1)) 350"; }
E2E_AT_TAB1="50 17"
E2E_AT_TXTCLR1="327 98" E2E_AT_TXTMAIN="230 318" E2E_AT_COPY="55 383" E2E_AT_EXIT="166 383"

# Writes the settings file beside the program, one argument a line, LF line endings.
e2e_write_ini() {
    printf '%s\n' "$@" >"$E2E_INI"
}

# The settings file must hold exactly these lines, LF line endings, in this order.
e2e_expect_ini() {
    [ -f "$E2E_INI" ] || fail "no settings file was written"
    local expected
    expected=$(printf '%s\n' "$@")
    cmp -s "$E2E_INI" <(printf '%s\n' "$@") ||
        fail "settings file differs:$(diff <(echo "$expected") "$E2E_INI" | sed 's/^/\n  /')"
}
