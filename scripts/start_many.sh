#!/usr/bin/env bash
# Starts the program again and again in a virtual screen with a window manager: STARTS times
# without a session message bus, then STARTS times with a private one. Each start must show the
# main window within SECONDS; the program is then ended and started anew. Prints, for each set,
# how many starts opened the window and how many hung (still running without it) or ended without
# it, and fails if any start did not open it. Each start is ended with all that it launched,
# even what left its process group (a message bus that the program's libraries launched); the
# starts that left such a process behind are counted too, and fail the run. At the end, the run
# ends everything it started and fails if anything outlives it. Run by hand: a start that hangs
# now and then shows only over hundreds of starts.
#   scripts/start_many.sh path/to/torvex [STARTS [SECONDS]]   (200 starts, 20 seconds by default)
set -euo pipefail
binary=${1:?usage: start_many.sh path/to/torvex [starts [seconds]]}
starts=${2:-200}
bound=${3:-20}
source "$(dirname "$0")/virtual_screen.sh"
prog="" start="" bus="" failed=0
# end_program: the program and every process it forked, in the group it leads, then all that the
# start launched elsewhere; true when it had launched nothing outside the group.
end_program() {
  [ -n "$prog" ] || return 0
  kill -KILL -- "-$prog" 2>/dev/null || true
  wait "$prog" 2>/dev/null || true
  local p stat fields outside=0
  for p in $(marked "TORVEX_START=$start"); do
    stat=$(cat "/proc/$p/stat" 2>/dev/null) || continue
    read -r -a fields <<<"${stat##*) }"  # state, parent, process group, ...
    [ "${fields[2]}" = "$prog" ] || outside=$((outside + 1))
  done
  if ! end_marked "TORVEX_START=$start"; then
    echo "$start: a process that it launched could not be ended" >&2
    failed=1
  fi
  prog=""
  [ "$outside" -eq 0 ]
}
cleanup() {
  local code=$?
  end_program || true
  [ -n "$bus" ] && kill "$bus" 2>/dev/null || true
  stop_virtual_screen || code=1
  exit "$code"
}
trap cleanup EXIT
start_virtual_screen 1366x768
# No session bus is found but the one given: none in the user's runtime folder either.
export XDG_RUNTIME_DIR=$work
unset DBUS_SESSION_BUS_ADDRESS

start_set() {  # start_set NAME: STARTS starts, then a line of counts
  local opened=0 hung=0 ended=0 left=0 i
  for i in $(seq "$starts"); do
    # The sanitizers' leak check reports the system's font library, as in the real-window check.
    # Its own process group (setsid) takes in any process the program forks; its own mark, in
    # the environment, any process that leaves the group.
    start="$work $1, start $i"
    TORVEX_START=$start ASAN_OPTIONS=detect_leaks=0 setsid "$binary" >"$work/torvex.log" 2>&1 &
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
    if ! end_program; then
      left=$((left + 1))
      echo "$1, start $i: the program launched a process that left its process group" >&2
    fi
    gone "Torvex.*" || { echo "the main window stayed after its program ended" >&2; exit 1; }
  done
  echo "$1: $opened opened, $hung hung, $ended ended without a window, of $starts starts;" \
    "$left left a process outside their group"
  [ $((hung + ended + left)) -eq 0 ] || failed=1
}

start_set "without a session bus"
{ read -r address; read -r bus; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=$address
start_set "with a session bus"
exit "$failed"
