#!/usr/bin/env bash
# Builds Ambrel with every test into build/ and runs them all; exits non-zero when any fails. Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
ambrel_install_missing "${AMBREL_BUILD_PACKAGES[@]}" "${AMBREL_TEST_PACKAGES[@]}"
ambrel_configure -DAMBREL_WERROR=ON -DAMBREL_TESTS=ON
cmake --build build
# Qt makes /tmp/runtime-<user> for a run without a runtime folder: the tests get one in the build folder.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    [ -d build/runtime ] || mkdir -m 700 build/runtime
    XDG_RUNTIME_DIR=$PWD/build/runtime
    export XDG_RUNTIME_DIR
fi
ctest --test-dir build --no-tests=error --output-on-failure --timeout 600 -j "$(nproc)"

# The drawing layer's fuzz test again, everything it links built with the sanitizers.
cmake -S . -B build/sanitize -G Ninja -DAMBREL_SANITIZE=ON -DAMBREL_TESTS=ON -DAMBREL_BENCH=OFF -DAMBREL_WERROR=ON >/dev/null
cmake --build build/sanitize --target drawing_fuzz_test
ctest --test-dir build/sanitize --no-tests=error --output-on-failure -R '^drawing_fuzz_test$'

# The fuzz targets, for a bounded run each, where clang can build them: the result box's formats (seeds in
# fuzz/seeds), the web notations (fuzz/web-seeds), the settings file's reader and writer (fuzz/ini-seeds), and
# palettes and print templates (fuzz/palette-seeds).
if command -v clang++ >/dev/null; then
    cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DAMBREL_FUZZ_ONLY=ON -DAMBREL_WERROR=ON >/dev/null
    cmake --build build/fuzz
    # Side by side: each runs on one core for its whole time, so on a small machine one after the other would
    # leave the others idle; with more targets than cores they share them, and the run still ends after 20 s.
    # The output of each is kept, and shown when it fails.
    fuzzers=()
    for target_seeds_corpus in colour_text_fuzz:seeds:corpus web_colour_fuzz:web-seeds:web-corpus \
        ini_layout_fuzz:ini-seeds:ini-corpus palette_fuzz:palette-seeds:palette-corpus; do
        IFS=: read -r target seeds corpus <<<"$target_seeds_corpus"
        if [ -x "build/fuzz/fuzz/$target" ]; then
            mkdir -p "build/fuzz/$corpus"
            "build/fuzz/fuzz/$target" -max_total_time=20 -timeout=5 -rss_limit_mb=2048 \
                "build/fuzz/$corpus" "fuzz/$seeds" >"build/fuzz/$target.log" 2>&1 &
            fuzzers+=("$!:$target")
        fi
    done
    failed=0
    for pid_target in "${fuzzers[@]}"; do
        log="build/fuzz/${pid_target#*:}.log"
        if wait "${pid_target%%:*}"; then
            echo "${pid_target#*:}: $(tail -n 1 "$log")"
        else
            cat "$log" >&2
            failed=1
        fi
    done
    [ "$failed" = 0 ] || exit 1
fi
echo "All tests passed."
