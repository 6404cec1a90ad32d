#!/usr/bin/env bash
# Builds the program as a Release for /usr in $2/release, with Debian's hardening flags, and makes its Debian
# package in $2/package; prints the package's path. $1 is the source folder.
set -euo pipefail
source=$1
root=$(realpath -m "$2")
tree=$root/release
out=$root/package

# Debian's flags (fortified functions, stack protector, read-only relocations, bind now), without -g: the
# symbols would be stripped anyway.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
# Reproducible: every time the package holds (its files', its archive members') is the last commit's, as
# Debian's reproducible builds have it (SOURCE_DATE_EPOCH, which CPack follows), so two runs on one tree give
# the same bytes. Outside a git checkout, the time of the top CMakeLists.txt stands in.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct 2>/dev/null) || SOURCE_DATE_EPOCH=""
    [ -n "$SOURCE_DATE_EPOCH" ] || SOURCE_DATE_EPOCH=$(stat -c %Y "$source/CMakeLists.txt")
fi
export SOURCE_DATE_EPOCH
generator=()
[ -f "$tree/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S "$source" -B "$tree" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DAMBREL_TESTS=OFF -DAMBREL_BENCH=OFF "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" >&2
cmake --build "$tree" >&2

rm -rf "$out"
(cd "$tree" && cpack -G DEB -B "$out") >&2
rm -rf "$out/_CPack_Packages"
deb=$(ls "$out"/ambrel_*.deb)
echo "$deb"
