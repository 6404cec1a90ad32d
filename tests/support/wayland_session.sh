# Sourced by the Wayland scenarios: a throwaway folder ($work) with a private runtime folder, a headless
# compositor on a socket of its own, and the waits and failures they share. Processes added to `pids` are
# ended, and the folder removed, when the scenario exits.
# $1 the folder's name prefix, $2 the socket's name.
command -v weston >/dev/null || { echo "weston is missing"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
wait_for() {
    local deadline=$((SECONDS + ${E2E_TIMEOUT:-30}))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

unset DISPLAY
export XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY="$2"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A 1024 × 768 headless compositor; further weston options as arguments.
start_compositor() {
    weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --width=1024 --height=768 \
        --idle-time=0 "$@" >"$work/weston.log" 2>&1 &
    pids+=($!)
    wait_for test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start: $(tail -3 "$work/weston.log")"
}
