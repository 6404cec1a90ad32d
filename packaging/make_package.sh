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
