#!/bin/sh
# Runs the read-only folder cases of the given test programs as nobody, whom the folder permissions stop
# (root passes them all). Skipped (77) unless run as root with setpriv, or when nobody cannot reach the
# programs (a build inside a folder only root may enter). Nobody gets a home and a runtime folder of its own,
# removed afterwards: without one Qt would make /tmp/runtime-nobody.
[ "$(id -u)" = 0 ] && command -v setpriv >/dev/null || exit 77
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime" && chown -R 65534:65534 "$home" || exit 1
as_nobody() {
    setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$home" XDG_RUNTIME_DIR="$home/runtime" "$@"
}
for t in "$@"; do
    as_nobody test -x "$t" || exit 77
done
for t in "$@"; do
    as_nobody "$t" --gtest_filter='*ReadOnly*' || exit 1
done
