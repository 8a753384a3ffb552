# Sourced by the test command and the end-to-end test: a private sound server for the tests.
# With KOVA_NEED_SOUND set (the test command sets it) a missing server is a failure, here and in
# the tests that play sound, instead of a skip.

# A private PulseAudio with a null sink, unless a sound server already answers. It runs as any
# user, root included, with no session bus, display or terminal: its socket lives in a private
# runtime folder, it reads no configuration of the user's, and clients need no cookie.
start_sound_server() {
  if pactl info >/dev/null 2>&1; then return; fi
  export XDG_RUNTIME_DIR
  XDG_RUNTIME_DIR=$(mktemp -d /tmp/kova-pulse.XXXXXX)
  export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse"
  # The clients' cookie, which the server does not ask for, kept out of the user's folders.
  export PULSE_COOKIE="$XDG_RUNTIME_DIR/cookie"
  trap stop_sound_server EXIT
  HOME="$XDG_RUNTIME_DIR" XDG_CONFIG_HOME="$XDG_RUNTIME_DIR" \
    pulseaudio --daemonize=yes --exit-idle-time=-1 --system=false -n \
      --load="module-null-sink sink_name=kova_null" \
      --load="module-native-protocol-unix auth-anonymous=1" \
      --log-target=file:"$XDG_RUNTIME_DIR/pulse.log" </dev/null >/dev/null 2>&1 || true
  local i
  for i in $(seq 50); do pactl info >/dev/null 2>&1 && return; sleep 0.1; done
  if [ -n "${KOVA_NEED_SOUND:-}" ]; then
    echo "No sound server, and the sound tests need one:" >&2
  else
    echo "No sound server, so the sound tests will skip:" >&2
  fi
  cat "$XDG_RUNTIME_DIR/pulse.log" >&2 || true
  [ -z "${KOVA_NEED_SOUND:-}" ]
}

# Waits for the daemon to end, so nothing of it outlives its runtime folder.
stop_sound_server() {
  local pid i
  pid=$(cat "$PULSE_RUNTIME_PATH/pid" 2>/dev/null) || pid=
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    for i in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  fi
  rm -rf "$XDG_RUNTIME_DIR"
}
