#!/usr/bin/env bash
# Plays the real program as a person would, in a virtual screen with a window manager: opens each
# game from the main window's menu with the keyboard, starts a puzzle with "Jeu" > "Nouveau",
# closes it from the game's own menu; picks a second game while a game window is open, which
# must replace it; then quits with "Fichier" > "Fermer". Fails unless every game shows a puzzle,
# one game window stands at a time, the program ends by itself with exit code 0 and leaves no
# process running that it launched, and nothing that the run started outlives it.
set -euo pipefail
binary=${1:?usage: real_window_check.sh path/to/torvex}
source "$(dirname "$0")/virtual_screen.sh"
cleanup() {
  local code=$?
  [ -n "${prog:-}" ] && kill "$prog" 2>/dev/null || true
  stop_virtual_screen || code=1
  exit "$code"
}
trap cleanup EXIT
start_virtual_screen 1366x768

# The sanitizers' leak check reports the system's font library; the program's own faults fail.
ASAN_OPTIONS=detect_leaks=0 "$binary" >"$work/torvex.log" 2>&1 &
prog=$!

wait_window() {  # wait_window TITLE: the id of the window titled exactly TITLE
  find_window "$1" && return 0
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
  sleep 0.3
}

colours() {  # colours WINDOW: how many colours the window shows now
  xwd -silent -id "$1" | convert xwd:- -format %k info:
}

# Each game: its family menu (0 logic, 1 arithmetic, 2 two players), its place there, and how
# many size and level menus stand before "Jeu" in its window.
games=(
  "Hexagones 0 0 1" "Retournements 0 1 1"
  "Décodage de produits 1 0 2" "Décodage de sommes 1 1 2" "Produits croisés 1 2 2"
  "Produits en cube 1 3 2" "Produits liés 1 4 2" "Compléter un  treillis 1 5 1"
  "Murs additifs 1 6 1" "Murs multiplicatifs 1 7 1" "Moyennes arithmétiques 1 8 2"
  "Fenêtre sur Grille 1 9 1" "Le nombre interdit 2 0 1" "Le jeu de Juniper Green 2 1 0"
  "Les triplets de Smileys 2 2 1"
)

year=$(date +%Y)
main=$(wait_window "Torvex$year")
echo "main window up"
for entry in "${games[@]}"; do
  read -r -a words <<<"$entry"
  n=${#words[@]}
  menus=${words[n-1]}; item=${words[n-2]}; family=${words[n-3]}
  title=${entry% * * *}
  menu "$main" $((family + 1)) "$item"
  game=$(wait_window "$title")
  before=$(colours "$game")
  menu "$game" "$menus" 0               # "Jeu" > "Nouveau"
  # A game that greets its players with a message: the message box is answered.
  if xdotool search --onlyvisible --name '^Torvex$' >/dev/null 2>&1; then
    xdotool key Return
    sleep 0.3
  fi
  after=$(colours "$game")
  if [ "$after" -le "$before" ]; then
    echo "no puzzle appeared in '$title' ($before colours before, $after after)" >&2
    exit 1
  fi
  menu "$game" "$menus" 3               # "Jeu" > "Fermer"
  if ! gone "$title"; then
    echo "the window of '$title' did not close" >&2; exit 1
  fi
  echo "played: $title"
  main=$(wait_window "Torvex$year")
done
# One game window at a time: a game picked while another's window is open replaces it.
menu "$main" 2 1                       # "Décodage de sommes"
wait_window "Décodage de sommes" >/dev/null
menu "$main" 2 9                       # "Fenêtre sur Grille", from the main window
grid=$(wait_window "Fenêtre sur Grille")
if ! gone "Décodage de sommes"; then
  echo "the window of 'Décodage de sommes' stayed open beside a second game window" >&2; exit 1
fi
echo "played: a second game replaced the first one's window"
menu "$grid" 1 3                       # "Jeu" > "Fermer"
main=$(wait_window "Torvex$year")
menu "$main" 0 0                       # "Fichier" > "Fermer"
for _ in $(seq 100); do kill -0 "$prog" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$prog" 2>/dev/null; then echo "the program did not quit" >&2; exit 1; fi
set +e
wait "$prog"
code=$?
set -e
prog=""
if [ "$code" -ne 0 ]; then
  echo "the program ended with exit code $code" >&2
  cat "$work/torvex.log" >&2
  exit 1
fi
# What the program launched carries the run's mark too: only the screen and its window manager
# may still have it.
launched=""
for p in $(marked "TORVEX_RUN=$work"); do
  [ "$p" = "$xvfb" ] || [ "$p" = "$wm" ] || launched="$launched $p"
done
if [ -n "$launched" ]; then
  echo "the program quit but left running what it launched:" >&2
  # shellcheck disable=SC2086
  show_processes $launched >&2
  exit 1
fi
echo "real window check: every game started a puzzle, and the program quit with exit code 0"
