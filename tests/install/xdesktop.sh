# Sourced by the install check and the screenshot script: a private X desktop (Xvfb managed by
# openbox) for the real game, and a wait for its windows.

# Starts Xvfb on a display it picks itself, then openbox, and waits until openbox manages the
# screen (a window mapped before that has no frame). Exports DISPLAY; stop_x_desktop ends both.
# Without -noreset, each probe that leaves an otherwise empty server resets it, and a window
# manager that connects during the reset is refused.
start_x_desktop() {
  x_desktop_dir=$(mktemp -d /tmp/kova-x.XXXXXX)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$x_desktop_dir/display" \
    >"$x_desktop_dir/xvfb.log" 2>&1 &
  x_server_pid=$!
  local i
  for i in $(seq 100); do [ -s "$x_desktop_dir/display" ] && break; sleep 0.1; done
  [ -s "$x_desktop_dir/display" ] || { cat "$x_desktop_dir/xvfb.log" >&2; return 1; }
  export DISPLAY=:$(cat "$x_desktop_dir/display")
  # Without a UTF-8 locale, Xlib hands window titles over as raw bytes and no Japanese title is
  # found by name.
  export LC_ALL=C.UTF-8
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  # Its settings and log apart from the user's.
  HOME=$x_desktop_dir XDG_CONFIG_HOME=$x_desktop_dir XDG_CACHE_HOME=$x_desktop_dir \
    openbox >"$x_desktop_dir/openbox.log" 2>&1 &
  window_manager_pid=$!
  for i in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  cat "$x_desktop_dir/openbox.log" >&2
  return 1
}

stop_x_desktop() {
  local pid
  for pid in ${window_manager_pid:-} ${x_server_pid:-}; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  window_manager_pid=
  x_server_pid=
  rm -rf "${x_desktop_dir:-}"
}

# wait_for_window TITLE [SECONDS]: prints the id of a visible window whose title holds TITLE once
# one shows; fails when none does in time (20 s unless given).
wait_for_window() {
  local id
  id=$(timeout "${2:-20}" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | tail -n 1)
  [ -n "$id" ] && echo "$id"
}

# wait_for_no_window TITLE [SECONDS]: waits until no visible window's title holds TITLE; fails
# when one still shows after that time (20 s unless given).
wait_for_no_window() {
  local i
  for i in $(seq "$((${2:-20} * 10))"); do
    [ -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ] || return 0
    sleep 0.1
  done
  return 1
}
