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
"$here/check_tree.sh" "$prefix" "$id" "$guide" || exit 1
echo "install: ok"
