#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass their validators (skipped when neither is installed).
set -u
desktop=$1
metainfo=$2
ran=0
status=0
if command -v desktop-file-validate >/dev/null; then
    ran=1
    desktop-file-validate "$desktop" || status=1
fi
if command -v appstreamcli >/dev/null; then
    ran=1
    appstreamcli validate --no-net "$metainfo" || status=1
fi
[ "$ran" = 1 ] || { echo "desktop-file-validate and appstreamcli are missing"; exit 77; }
exit "$status"
