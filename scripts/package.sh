#!/usr/bin/env bash
# Builds a Release of Ambrel for /usr and makes its Debian package, build/package/ambrel_<version>_<arch>.deb,
# then runs lintian on it. Safe to run again. Install the package with: sudo apt install ./build/package/ambrel_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
ambrel_install_missing "${AMBREL_BUILD_PACKAGES[@]}" "${AMBREL_PACKAGE_PACKAGES[@]}"
deb=$(packaging/make_package.sh "$PWD" build)
packaging/lint_package.sh "$deb"
echo "$deb"
