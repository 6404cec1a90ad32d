#!/usr/bin/env bash
# `cmake --install` into an empty prefix gives a complete desktop program.
set -u
cmake=$1
build=$2
id=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

[ -x "$prefix/bin/ostrel" ] || fail "bin/ostrel missing or not executable"
for file in "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" share/doc/ambrel/readme.html; do
    [ -s "$prefix/$file" ] || fail "$file missing"
done
grep -qx "Exec=ostrel" "$prefix/share/applications/$id.desktop" || fail "desktop entry does not start ostrel"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "desktop entry names another icon"

# A PNG gives its width and height in bytes 16 to 23.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'; }
for size in 16 32 48 128; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -s "$icon" ] || fail "icon ${size}x${size} missing"
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "icon ${size}x${size} is $(png_size "$icon")"
done
echo "install: ok"
