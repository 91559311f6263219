#!/usr/bin/env bash
# Builds the release program into build/release/torvex and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Torvex is built (build/release/torvex) but cannot start: there is no display (DISPLAY and WAYLAND_DISPLAY are not set)." >&2
  exit 1
fi
exec build/release/torvex "$@"
