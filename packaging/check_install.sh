#!/usr/bin/env bash
# `cmake --install` into an empty prefix gives a complete desktop program.
set -u
cmake=$1
build=$2
id=$3
guide=$4 # where the user guide is installed for the build's own prefix
here=$(dirname "$0")
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" --strip >/dev/null || fail "cmake --install failed"

[ -x "$prefix/bin/ostrel" ] || fail "bin/ostrel missing or not executable"
# Every library the program links is a system one. A search path of its own would have the loader look
# beside the program, or, for an empty entry, in whatever folder it is started from.
if command -v readelf >/dev/null; then
    for program in "$build/ostrel" "$prefix/bin/ostrel"; do
        path=$(readelf -d "$program" | grep -E '\((RPATH|RUNPATH)\)')
        [ -z "$path" ] || fail "$program carries a library search path: $path"
    done
fi
"$here/check_tree.sh" "$prefix" "$id" "$guide" || exit 1
echo "install: ok"
