#!/usr/bin/env bash
# Starts the game under a headless Wayland compositor with the protocol logged, and checks that
# its window announces the app id of its menu entry: wayland_app_id.sh PROGRAM APP_ID
set -euo pipefail

program=$1
app_id=$2
command -v weston >/dev/null || { echo "FAIL: weston is missing (Debian package weston)" >&2; exit 1; }
[ -n "$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' -print -quit)" ] ||
  { echo "FAIL: Qt's Wayland platform is missing (Debian package qt6-wayland)" >&2; exit 1; }

work=$(mktemp -d /tmp/kova-wayland.XXXXXX)
chmod 700 "$work"
weston_pid=
game_pid=
finish() {
  local pid
  for pid in $game_pid $weston_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap finish EXIT

export XDG_RUNTIME_DIR=$work
socket=kova-test
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do [ -S "$work/$socket" ] && break; sleep 0.1; done
[ -S "$work/$socket" ] || { echo "FAIL: weston did not start:" >&2; cat "$work/weston.log" >&2; exit 1; }

# Only Wayland: with an X display too, the game would ask for XWayland.
env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 \
  HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" \
  "$program" >"$work/game.log" 2>&1 &
game_pid=$!
# The window's role is set once it is shown; the app id goes with it.
for _ in $(seq 150); do
  grep -q 'xdg_toplevel@[0-9]*\.set_app_id(' "$work/game.log" && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
sent=$(grep -o 'xdg_toplevel@[0-9]*\.set_app_id("[^"]*")' "$work/game.log" | sed 's/^[^.]*\.//' |
  sort -u)
if [ "$sent" != "set_app_id(\"$app_id\")" ]; then
  echo "FAIL: the window announced '${sent:-no app id}', not set_app_id(\"$app_id\")" >&2
  grep -v '^\[' "$work/game.log" | head -n 20 >&2
  exit 1
fi
echo "the window announced $sent"
