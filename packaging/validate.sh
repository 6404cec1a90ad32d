#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass their validators (skipped when neither is installed):
# desktop-file-validate says nothing at all (not even a hint), appstreamcli --pedantic gives no error and no
# warning (its pedantic and informational notes may stay).
set -u
desktop=$1
metainfo=$2
ran=0
status=0
if command -v desktop-file-validate >/dev/null; then
    ran=1
    out=$(desktop-file-validate "$desktop" 2>&1) || status=1
    [ -z "$out" ] || { echo "$out"; status=1; }
fi
if command -v appstreamcli >/dev/null; then
    ran=1
    out=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || status=1
    echo "$out"
    grep -qE '^[EW]:' <<<"$out" && status=1
fi
[ "$ran" = 1 ] || { echo "desktop-file-validate and appstreamcli are missing"; exit 77; }
exit "$status"
