#!/usr/bin/env bash
# Files put beside the executable do not decide what Qt loads: a qt.conf there pointing Qt at an empty
# folder is never read, a platforms/ folder with a library that is no plug-in changes nothing, and the
# plug-ins Qt loads once the application object exists (image formats here) are not even looked for there.
# The program shows its window, takes a colour and ends as always.
. "$(dirname "$0")/xsession.sh"
command -v strace >/dev/null || fail "strace is missing (scripts/deps.sh installs it)"
e2e_start_x
e2e_install_app "$1" "$2"
mkdir "$E2E_WORK/empty" "$E2E_APP_DIR/platforms" "$E2E_APP_DIR/imageformats"
printf '[Paths]\nPrefix=%s\nPlugins=%s\n' "$E2E_WORK/empty" "$E2E_WORK/empty" >"$E2E_APP_DIR/qt.conf"
printf 'not a plug-in\n' >"$E2E_APP_DIR/platforms/libqxcb.so"
printf 'not a plug-in\n' >"$E2E_APP_DIR/imageformats/libqico.so"
export XDG_RUNTIME_DIR="$E2E_WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

trace="$E2E_WORK/trace"
# -D: the program keeps the process id it was started with, which finds its window. A sanitized build's
# leak check cannot run under a tracer, and is left to the other scenarios.
E2E_WRAPPER=(env ASAN_OPTIONS=detect_leaks=0 strace -D -f -q -e trace=%file -o "$trace")
e2e_launch
e2e_type_green_7
e2e_close_box
e2e_wait_exit >/dev/null
[ "$E2E_EXIT_CODE" = 0 ] || fail "exit code $E2E_EXIT_CODE"
grep -q '^Color1=7$' "$E2E_INI" || fail "the settings file does not hold the colour: $(cat "$E2E_INI")"
# The tracer ends after the program; its record is whole once it says so.
e2e_wait "the trace's end" grep -q '+++ exited with 0 +++' "$trace"
! grep -F "\"$E2E_APP_DIR/qt.conf\"" "$trace" || fail "the planted qt.conf was looked at"
! grep -F "\"$E2E_APP_DIR/imageformats" "$trace" || fail "the planted imageformats/ was looked at"
echo "planted qt files: ok"
