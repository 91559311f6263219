#!/usr/bin/env bash
# Starts the program again and again in a virtual screen with a window manager: STARTS times
# without a session message bus, then STARTS times with a private one. Each start must show the
# main window within SECONDS; the program is then ended and started anew. Prints, for each set,
# how many starts opened the window and how many hung (still running without it) or ended without
# it, and fails if any start did not open it. Run by hand: a start that hangs now and then shows
# only over hundreds of starts.
#   scripts/start_many.sh path/to/torvex [STARTS [SECONDS]]   (200 starts, 20 seconds by default)
set -euo pipefail
binary=${1:?usage: start_many.sh path/to/torvex [starts [seconds]]}
starts=${2:-200}
bound=${3:-20}
source "$(dirname "$0")/virtual_screen.sh"
prog="" bus=""
end_program() {  # the program and every process it forked, in the group it leads
  [ -n "$prog" ] || return 0
  kill -KILL -- "-$prog" 2>/dev/null || true
  wait "$prog" 2>/dev/null || true
  prog=""
}
cleanup() {
  end_program
  [ -n "$bus" ] && kill "$bus" 2>/dev/null || true
  stop_virtual_screen
}
trap cleanup EXIT
start_virtual_screen 1366x768
# No session bus is found but the one given: none in the user's runtime folder either.
export XDG_RUNTIME_DIR=$work
unset DBUS_SESSION_BUS_ADDRESS
failed=0

start_set() {  # start_set NAME: STARTS starts, then a line of counts
  local opened=0 hung=0 ended=0 i
  for i in $(seq "$starts"); do
    # The sanitizers' leak check reports the system's font library, as in the real-window check.
    # Its own process group (setsid) takes in any process the program forks.
    ASAN_OPTIONS=detect_leaks=0 setsid "$binary" >"$work/torvex.log" 2>&1 &
    prog=$!
    if find_window "Torvex.*" "$bound" >/dev/null; then
      opened=$((opened + 1))
    elif kill -0 "$prog" 2>/dev/null; then
      hung=$((hung + 1))
      echo "$1, start $i: no main window after $bound s, the program still runs" >&2
    else
      ended=$((ended + 1))
      echo "$1, start $i: the program ended without a main window:" >&2
      cat "$work/torvex.log" >&2
    fi
    end_program
    gone "Torvex.*" || { echo "the main window stayed after its program ended" >&2; exit 1; }
  done
  echo "$1: $opened opened, $hung hung, $ended ended without a window, of $starts starts"
  [ $((hung + ended)) -eq 0 ] || failed=1
}

start_set "without a session bus"
{ read -r address; read -r bus; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=$address
start_set "with a session bus"
exit "$failed"
