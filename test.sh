#!/usr/bin/env bash
# Checks the formatting, builds the tests and the benchmark under the address and
# undefined-behaviour sanitizers, runs the tests without a display, then plays the real program
# in a virtual screen. The benchmark is run by hand, from the release build.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh

echo "== Formatting"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

echo "== Build"
cmake --preset test >/dev/null
cmake --build --preset test -j "$(nproc)"

echo "== Tests"
ctest --preset test -j "$(nproc)"

echo "== The real program in a virtual screen"
scripts/real_window_check.sh build/test/torvex
