# Sourced by the start-up benchmarks: a private Xvfb server (1280x1024, 24 bits, no window manager) for the
# rest of the calling script, a scratch folder $work removed at its end, and $work/app/ostrel, a copy of the
# program in a folder of its own. Expects $ostrel.
work=$(mktemp -d "${TMPDIR:-/tmp}/ambrel-startup.XXXXXX")
xvfb_pid=""
cleanup() {
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display number itself.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 200); do
    if [ -s "$work/display" ]; then
        DISPLAY=":$(head -n 1 "$work/display")"
        export DISPLAY
        xdpyinfo >/dev/null 2>&1 && break
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || { xvfb_pid=""; break; }
    sleep 0.05
done
{ [ -n "$xvfb_pid" ] && xdpyinfo >/dev/null 2>&1; } || { echo "no X server could be started" >&2; exit 1; }

# The program in a folder of its own, started each time without a settings file, as on a first run.
mkdir -p "$work/app" "$work/runtime"
cp "$ostrel" "$work/app/ostrel"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE

