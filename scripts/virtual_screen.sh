# Sourced by the scripts that play a program in a virtual screen.
#   start_virtual_screen WIDTHxHEIGHT [Xvfb option ...]
# starts Xvfb on a free display with a window manager, exports DISPLAY, and makes a work folder
# named by $work for the logs; stop_virtual_screen ends both and removes the folder.
#   find_window TITLE [SECONDS]   prints the id of a window shown whose whole title matches the
#                                 pattern TITLE, within SECONDS (10 by default), or fails
#   gone TITLE                    true once no such window shows, within five seconds
start_virtual_screen() {
  work=$(mktemp -d)
  local display="" n
  for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
  done
  [ -n "$display" ] || { echo "no free display number" >&2; return 1; }
  Xvfb "$display" -screen 0 "${1}x24" "${@:2}" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  export DISPLAY=$display
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >"$work/wm.log" 2>&1 &
  wm=$!
  sleep 0.5
}

stop_virtual_screen() {
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  [ -n "${work:-}" ] && rm -rf "$work"
  return 0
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
