# Sourced by the scripts that play a program in a virtual screen.
#   start_virtual_screen WIDTHxHEIGHT [Xvfb option ...]
# starts Xvfb on a display that the X server picks free itself, with a window manager, exports
# DISPLAY, and makes a work folder named by $work for the logs; stop_virtual_screen ends all that
# the run started and removes the folder.
#   find_window TITLE [SECONDS]   prints the id of a window shown whose whole title matches the
#                                 pattern TITLE, within SECONDS (10 by default), or fails
#   gone TITLE                    true once no such window shows, within five seconds
#   marked NAME=VALUE             prints the ids of the processes whose environment holds
#                                 NAME=VALUE
#   end_marked NAME=VALUE         ends them all, and fails if one is still there after that
#
# Every process that the run starts carries the run's mark, TORVEX_RUN=$work, in its environment
# and hands it on to all that it starts in turn, even to a process that leaves its process group
# or its session, as a message bus daemon does. At the end every process with the mark is ended,
# whatever started it, and the run fails if one outlives that.
start_virtual_screen() {
  work=$(mktemp -d)
  started_at $$ >"$work/owner"
  report_left_by_earlier_runs
  bus_before=$(bus_processes)
  export TORVEX_RUN=$work
  # The server writes the number of the display it took to the descriptor once it accepts
  # connections: two runs at once can neither take the same display nor wait on each other.
  Xvfb -displayfd 3 -screen 0 "${1}x24" "${@:2}" -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  local n=""
  for _ in $(seq 100); do
    read -r n <"$work/display" && break
    kill -0 "$xvfb" 2>/dev/null || break
    n=""
    sleep 0.1
  done
  if [ -z "$n" ]; then
    echo "the virtual screen did not start:" >&2
    cat "$work/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$n"
  openbox >"$work/wm.log" 2>&1 &
  wm=$!
  sleep 0.5
}

stop_virtual_screen() {
  [ -n "${work:-}" ] || return 0
  export -n TORVEX_RUN
  local left="" others="" p
  end_marked "TORVEX_RUN=$work" || left=$(marked "TORVEX_RUN=$work")
  # Everything the run started carries its mark; a bus daemon or launcher that appeared meanwhile
  # and carries no run's mark was started by something else on the system, but it is named, so
  # that a mark that was not handed on would show.
  for p in $(bus_processes); do
    case " $bus_before " in *" $p "*) continue ;; esac
    grep -qsz '^TORVEX_RUN=' "/proc/$p/environ" || others="$others $p"
  done
  # shellcheck disable=SC2086
  echo "after the run: $(words $left) of its processes still running;" \
    "$(words $others) bus processes that no run started appeared meanwhile"
  # shellcheck disable=SC2086
  [ -z "$left$others" ] || show_processes $left $others >&2
  rm -rf "$work"
  work="" xvfb="" wm=""
  [ -z "$left" ]
}

# The processes whose environment holds NAME=VALUE, one id a line. The search runs without the
# run's mark, so that it does not find itself.
marked() {
  local f
  for f in $(export -n TORVEX_RUN; grep -lsxzF -- "$1" /proc/[0-9]*/environ); do
    f=${f#/proc/}
    echo "${f%/environ}"
  done
}

end_marked() {
  local pids signal
  for signal in TERM KILL; do
    pids=$(marked "$1")
    [ -n "$pids" ] || return 0
    # shellcheck disable=SC2086
    kill -"$signal" $pids 2>/dev/null || true
    for _ in $(seq 50); do
      [ -n "$(marked "$1")" ] || return 0
      sleep 0.1
    done
  done
  return 1
}

words() { echo $#; }

# show_processes ID ...: their ids and command lines.
show_processes() {
  ps -o pid=,args= -p "$(IFS=,; echo "$*")" || true
}

# The message bus daemons and launchers running now (ended ones that wait to be reaped aside),
# by id, on one line.
bus_processes() {
  ps -e -o pid=,stat=,comm= |
    awk '$2 !~ /^Z/ && ($3 == "dbus-daemon" || $3 == "dbus-launch") { printf "%s ", $1 }'
}

# started_at ID: the process's id and the moment it started, which no later process with the
# same id shares.
started_at() {
  local stat fields
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  read -r -a fields <<<"${stat##*) }"  # from the state on: the start is the 20th
  echo "$1 ${fields[19]}"
}

# Processes that carry the mark of a run that is over, whose script no longer runs: one that was
# killed before it could end them. They are named, not ended: they are not this run's.
report_left_by_earlier_runs() {
  local entry pid mark owner left=""
  while IFS= read -r -d '' entry; do
    pid=${entry#/proc/}
    pid=${pid%%/*}
    mark=${entry#*:TORVEX_RUN=}
    owner=$(cat "$mark/owner" 2>/dev/null) || owner=""
    # shellcheck disable=SC2086
    [ -n "$owner" ] && [ "$(started_at ${owner%% *})" = "$owner" ] || left="$left $pid"
  done < <(export -n TORVEX_RUN; grep -asz -H '^TORVEX_RUN=' /proc/[0-9]*/environ || true)
  if [ -n "$left" ]; then
    # shellcheck disable=SC2086
    echo "left running by earlier runs that were killed: $(words $left) processes" >&2
    # shellcheck disable=SC2086
    show_processes $left >&2
  fi
}

find_window() {
  local id=""
  for _ in $(seq $((${2:-10} * 10))); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

gone() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
