#!/usr/bin/env bash
# Makes the Debian package as scripts/package.sh does (a Release build of its own below the build folder) and
# checks it; then makes it again and checks that the second run gives the same bytes. Skipped where the
# package tools are missing.
set -u
source=$1
build=$2
id=$3
for tool in cpack dpkg-buildflags dpkg-shlibdeps file lintian; do
    command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 77; }
done
log=$build/package-build.log
make_package() {
    "$source/packaging/make_package.sh" "$source" "$build" 2>"$log" || { cat "$log" >&2; echo "FAIL: no package" >&2; exit 1; }
}
deb=$(make_package)
"$source/packaging/check_package.sh" "$deb" "$id" "$source" || exit 1

# Reproducible: the same tree, packaged again some seconds later (the checks above take that long), gives the
# same bytes. The first package is kept beside the package folder, which the second run makes anew.
first=$build/package-first.deb
trap 'rm -f "$first"' EXIT
cp "$deb" "$first"
again=$(make_package)
cmp -s "$first" "$again" || {
    echo "FAIL: a second run made another package:" >&2
    diff <(ar tv "$first"; dpkg-deb -c "$first") <(ar tv "$again"; dpkg-deb -c "$again") >&2
    exit 1
}
echo "package: reproducible"
