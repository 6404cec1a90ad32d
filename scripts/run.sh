#!/usr/bin/env bash
# Builds Ambrel into build/ and starts it. Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
ambrel_install_missing "${AMBREL_BUILD_PACKAGES[@]}"
ambrel_configure "${AMBREL_RUN_OPTIONS[@]}"
cmake --build build --target ostrel
exec build/ostrel "$@"
