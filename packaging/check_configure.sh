#!/usr/bin/env bash
# The run command and the user guide's build steps configure on a machine that has only the build packages:
# GoogleTest, Xlib, Google Benchmark and Python are hidden from CMake, as if their packages were missing.
set -u
cmake=$1
source=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

command -v ninja >/dev/null || { echo "ninja is missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
hidden=()
for package in GTest X11 benchmark Python3; do
    hidden+=("-DCMAKE_DISABLE_FIND_PACKAGE_$package=ON")
done

# shellcheck source=../scripts/deps.sh
. "$source/scripts/deps.sh"
"$cmake" -S "$source" -B "$work/run" -G Ninja "${AMBREL_RUN_OPTIONS[@]}" "${hidden[@]}" >"$work/run.log" 2>&1 ||
    { cat "$work/run.log" >&2; fail "the run command's configure needs a test package"; }

# The guide's configure line, with its own folders replaced by ours.
line=$(grep -o 'cmake -S \. -B build[^<]*' "$source/docs/readme.html" | head -n 1)
[ -n "$line" ] || fail "docs/readme.html shows no configure line"
read -ra guide <<<"${line#cmake -S . -B build}"
"$cmake" -S "$source" -B "$work/guide" "${guide[@]}" "${hidden[@]}" >"$work/guide.log" 2>&1 ||
    { cat "$work/guide.log" >&2; fail "the user guide's '$line' needs a test package"; }
echo "configure without test packages: ok"
