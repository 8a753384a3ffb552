#!/usr/bin/env bash
# Takes the screenshots in docs/ from the real game in a private X desktop, each of one window
# alone with its frame: docs/screenshots.sh PROGRAM [FOLDER]
set -euo pipefail

program=$(readlink -f "$1")
folder=${2:-$(dirname "$0")}
here=$(dirname "$(readlink -f "$0")")
source "$here/../tests/install/xdesktop.sh"
source "$here/../tests/soundserver.sh"

# The window with its frame, as the window manager draws it.
shoot() {
  sleep 0.5
  import -frame -window "$1" "$folder/$2.png"
  echo "$folder/$2.png: $(identify -format '%w x %h' "$folder/$2.png")"
}

# One key at a time, as a player types, so each is seen before the next.
keys() {
  local key
  for key in "$@"; do
    xdotool key --clearmodifiers "$key"
    sleep 0.1
  done
}

# Only a sound server of its own is stopped at the end.
own_sound_server=no
pactl info >/dev/null 2>&1 || own_sound_server=yes
start_sound_server
home=$(mktemp -d /tmp/kova-shots.XXXXXX)
game_pid=
finish() {
  [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
  stop_x_desktop
  rm -rf "$home"
  [ "$own_sound_server" = no ] || stop_sound_server
}
trap finish EXIT
start_x_desktop
# A first start: no settings, no game to continue.
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_STATE_HOME=$home/state
export XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$program" --sample 2>/dev/null &
game_pid=$!
start=$(wait_for_window このパズルについて)
main=$(wait_for_window 『KOVA100』)
xdotool windowactivate --sync "$start" key Tab space
wait_for_no_window このパズルについて
xdotool windowactivate --sync "$main"
# A few swaps and turns with the keys, the cursor left on the board.
keys Right space Down Down space R Right space Up Right space Shift+R Left
shoot "$main" game-in-progress
xdotool keydown p
shoot "$main" peek
xdotool keyup p

keys alt+h
shoot "$(wait_for_window 'KOVA100 ヘルプ')" help-window
keys Escape
xdotool windowactivate --sync "$main"
keys alt+t
about=$(wait_for_window バージョン情報)
shoot "$about" about-box
xdotool windowactivate --sync "$about" key Return

# The window as a first start shows it, before any puzzle.
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
"$program" 2>/dev/null &
game_pid=$!
shoot "$(wait_for_window 『KOVA100』)" main-window
