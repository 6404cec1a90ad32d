#!/usr/bin/env bash
# The built program answers --version and --help on a terminal without any display, and exits 0.
set -u
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@"; }

version=$(run --version) || fail "--version exited with $?"
[ "$version" = "${AMBREL_EXPECTED_VERSION_LINE:?}" ] || fail "--version printed '$version'"
[ "$(run -v)" = "$version" ] || fail "-v differs from --version"

help=$(run --help) || fail "--help exited with $?"
[ "$(head -n 1 <<<"$help")" = "Usage: $(basename "$program") [options]" ] || fail "usage line: $(head -n 1 <<<"$help")"
grep -q -- "-v, --version" <<<"$help" || fail "--help does not list --version"
[ "$(run --no-such-option --help)" = "$help" ] || fail "an unknown option changed --help"
echo "command line: ok"
