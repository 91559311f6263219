#!/usr/bin/env bash
# Times the release program's start against an empty Qt window, in a virtual 1920x1080 screen
# with a window manager and, where the system has one, a session message bus, as on a desktop:
# from launch to the main window mapped and drawn, and the resident memory once it is up.
# With --cold (as root), the file cache is emptied before every launch, as at the first start of
# the day.
#   bench/startup.sh [--cold] [runs]   (after: cmake --preset release && cmake --build --preset release)
set -euo pipefail
cd "$(dirname "$0")/.."
cold=()
[ "${1:-}" = --cold ] && { cold=(--cold); shift; }
runs=${1:-31}
tools=build/release/bench/startup
for f in "$tools/first_window" "$tools/empty_window" build/release/torvex; do
  [ -x "$f" ] || { echo "$f is missing: cmake --preset release && cmake --build --preset release" >&2; exit 1; }
done
work=$(mktemp -d)
display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free display number" >&2; exit 1; }
cleanup() {
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A black screen (-br): a window counts as drawn when the pixel at its centre leaves black.
Xvfb "$display" -screen 0 1920x1080x24 -br -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >"$work/wm.log" 2>&1 &
wm=$!
sleep 0.5
export XDG_RUNTIME_DIR=$work

bus=()
command -v dbus-run-session >/dev/null && bus=(dbus-run-session --)
"${bus[@]}" "$tools/first_window" "${cold[@]}" "$runs" "exec $tools/empty_window" "exec build/release/torvex" \
  2> >(grep -v "^dbus-daemon" >&2)
