#!/usr/bin/env bash
# lintian on a package: every tag is shown, and an error or a warning fails.
set -u
deb=$1
command -v lintian >/dev/null || { echo "lintian is missing"; exit 77; }
# lintian leaves files in its temporary folder: give it one of its own.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
report=$(TMPDIR=$scratch lintian --display-info --pedantic --fail-on none "$deb" 2>&1)
[ -n "$report" ] && echo "$report"
if grep -qE '^[EW]: ' <<<"$report"; then
    echo "FAIL: lintian reports errors or warnings on $(basename "$deb")" >&2
    exit 1
fi
echo "lintian: no errors, no warnings on $(basename "$deb")"
