#!/usr/bin/env bash
# Times the release program's start against an empty Qt window and against the same window with
# only a menu bar of the main window's titles, in a virtual 1920x1080 screen with a window
# manager and, where the system has one, a session message bus, as on a desktop: from launch to
# the main window mapped and drawn, and the resident memory once it is up.
# With --cold (as root), the file cache is emptied before every launch, as at the first start of
# the day. With --no-bus, no session bus is named nor found in the user's runtime folder, as on a
# desktop that gives none. Whatever a launch starts is ended with the run.
#   bench/startup.sh [--cold] [--no-bus] [runs]
#   (after: cmake --preset release && cmake --build --preset release)
set -euo pipefail
cd "$(dirname "$0")/.."
cold=() nobus=""
while [ $# -gt 0 ]; do
  case $1 in
    --cold) cold=(--cold) ;;
    --no-bus) nobus=1 ;;
    *) break ;;
  esac
  shift
done
runs=${1:-31}
tools=build/release/bench/startup
for f in "$tools/first_window" "$tools/empty_window" "$tools/menu_window" build/release/torvex; do
  [ -x "$f" ] || { echo "$f is missing: cmake --preset release && cmake --build --preset release" >&2; exit 1; }
done
source scripts/virtual_screen.sh
cleanup() {
  local code=$?
  stop_virtual_screen || code=1
  exit "$code"
}
trap cleanup EXIT
# A black screen (-br): a window counts as drawn when the pixel at its centre leaves black.
start_virtual_screen 1920x1080 -br
export XDG_RUNTIME_DIR=$work

bus=()
if [ -n "$nobus" ]; then
  unset DBUS_SESSION_BUS_ADDRESS
elif command -v dbus-run-session >/dev/null; then
  bus=(dbus-run-session --)
fi
"${bus[@]}" "$tools/first_window" "${cold[@]}" "$runs" \
  "exec $tools/empty_window" "exec $tools/menu_window" "exec build/release/torvex" \
  2> >(grep -v "^dbus-daemon" >&2)
