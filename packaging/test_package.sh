#!/usr/bin/env bash
# Makes the Debian package as scripts/package.sh does (a Release build of its own below the build folder) and
# checks it. Skipped where the package tools are missing.
set -u
source=$1
build=$2
id=$3
for tool in cpack dpkg-buildflags dpkg-shlibdeps file lintian; do
    command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 77; }
done
log=$build/package-build.log
deb=$("$source/packaging/make_package.sh" "$source" "$build" 2>"$log") || { cat "$log" >&2; echo "FAIL: no package" >&2; exit 1; }
"$source/packaging/check_package.sh" "$deb" "$id" "$source"
