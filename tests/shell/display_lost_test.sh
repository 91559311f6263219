#!/usr/bin/env bash
# The display lost under the real program, as when a desktop session ends: with the main window
# alone, with a game window, and with the figures window of "Fenêtre sur Grille" and the message
# box that says the help document could not be opened, the window manager and then the X server
# end. The program must then end by itself, with exit code 1 and no signal (no crash as it
# ends). Each case has a virtual screen of its own, as the last one is gone once the case is.
set -euo pipefail
binary=${1:?usage: display_lost_test.sh path/to/torvex}
source "$(dirname "$0")/../../scripts/virtual_screen.sh"
cleanup() {
  local code=$?
  [ -n "${prog:-}" ] && kill -KILL "$prog" 2>/dev/null || true
  stop_virtual_screen || code=1
  exit "$code"
}
trap cleanup EXIT

# Deadlines are generous: the machine may be busy, and the sanitizers slow the program down.
wait_window() {  # wait_window TITLE: the id of the window titled exactly TITLE
  find_window "$1" 60 && return 0
  echo "window '$1' did not appear" >&2
  cat "$work/torvex.log" >&2
  return 1
}

menu() {  # menu WINDOW RIGHTS DOWNS: open the menu bar, move right and down, pick the item
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers alt
  sleep 0.2
  for _ in $(seq "$2"); do xdotool key Right; sleep 0.05; done
  xdotool key Down
  sleep 0.2
  for _ in $(seq "$3"); do xdotool key Down; sleep 0.05; done
  xdotool key Return
}

# The help documents' opener of a desktop with no viewer for them: it hands the document to no
# viewer, which the program tells the player in a message box.
opener_without_viewer() {
  mkdir -p "$work/bin"
  printf '#!/bin/sh\nexit 3\n' >"$work/bin/xdg-open"
  chmod +x "$work/bin/xdg-open"
}

# Each case is named after what stands open when the display is lost.
cases=("main window alone" "game window" "figures window and message box")
year=$(date +%Y)
failed=0
for situation in "${cases[@]}"; do
  start_virtual_screen 1366x768
  opener_without_viewer
  # A sanitizer's report ends the program by a signal, as a crash without them would; the
  # system's font library leaks, which is not the program's fault.
  PATH="$work/bin:$PATH" ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
    UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1 \
    "$binary" >"$work/torvex.log" 2>&1 &
  prog=$!
  main=$(wait_window "Torvex$year")
  case $situation in
    "game window")
      menu "$main" 2 1                 # "Décodage de sommes"
      wait_window "Décodage de sommes" >/dev/null
      ;;
    "figures window and message box")
      menu "$main" 2 9                 # "Fenêtre sur Grille"
      grid=$(wait_window "Fenêtre sur Grille")
      menu "$grid" 2 0                 # "Règles du Jeu" > "Afficher"
      wait_window "Figures" >/dev/null
      wait_window "Torvex" >/dev/null  # the help document was not opened
      ;;
  esac
  if ! kill -0 "$prog" 2>/dev/null; then
    echo "$situation: the program ended before the display was lost" >&2
    cat "$work/torvex.log" >&2
    exit 1
  fi
  kill "$wm"
  wait "$wm" || true
  kill "$xvfb"
  wait "$xvfb" || true
  for _ in $(seq 300); do kill -0 "$prog" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$prog" 2>/dev/null; then
    echo "$situation: the program still ran 30 seconds after its display was lost" >&2
    cat "$work/torvex.log" >&2
    exit 1
  fi
  set +e
  wait "$prog"
  code=$?
  set -e
  prog=""
  # 128 and more is the shell's report of an end by a signal.
  if [ "$code" -eq 1 ]; then
    echo "$situation: the program ended with exit code 1 once its display was lost"
  else
    if [ "$code" -gt 128 ]; then
      echo "$situation: the program was ended by signal $((code - 128)) once its display was lost" >&2
    else
      echo "$situation: the program ended with exit code $code once its display was lost" >&2
    fi
    cat "$work/torvex.log" >&2
    failed=1
  fi
  stop_virtual_screen
done
exit "$failed"
