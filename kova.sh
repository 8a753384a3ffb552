#!/usr/bin/env bash
# Sets up, builds and runs KOVA100: ./kova.sh play [puzzle.kod] | test | bench | fuzz [seconds]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

# What a player needs to build and run the game.
PLAY_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins
  libsndfile1-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-noto-cjk)
# What the headless test suite needs besides: a display, a window manager, pointer control,
# a sound server, and tools to look at pictures and sound.
TEST_PACKAGES=(xvfb openbox xdotool x11-utils pulseaudio pulseaudio-utils sox imagemagick)

missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null | grep -qx installed || echo "$p"
  done
}

install_packages() {
  local missing
  mapfile -t missing < <(missing_packages "$@")
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {
  [ -f build/CMakeCache.txt ] || cmake --preset default
  cmake --build --preset default -j "$(nproc)"
}

# A private PulseAudio with a null sink, unless a sound server already answers.
start_sound_server() {
  if pactl info >/dev/null 2>&1; then return; fi
  export XDG_RUNTIME_DIR
  XDG_RUNTIME_DIR=$(mktemp -d /tmp/kova-pulse.XXXXXX)
  export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse"
  pulseaudio --daemonize=yes --exit-idle-time=-1 --disallow-exit --system=false \
    -n --load="module-null-sink sink_name=kova_null" --load="module-native-protocol-unix" \
    --log-target=file:"$XDG_RUNTIME_DIR/pulse.log" >/dev/null 2>&1 || true
  local i
  for i in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl set-default-sink kova_null >/dev/null 2>&1 || true
  trap stop_sound_server EXIT
}

stop_sound_server() {
  pulseaudio --kill >/dev/null 2>&1 || true
}

case "${1:-}" in
  play)
    install_packages "${PLAY_PACKAGES[@]}"
    build
    shift
    exec build/kova100 "$@"
    ;;
  test)
    install_packages "${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    build
    start_sound_server
    QT_QPA_PLATFORM=offscreen ctest --preset default -j "$(nproc)"
    ;;
  bench)
    install_packages "${PLAY_PACKAGES[@]}"
    build
    for b in build/bench/*_bench; do QT_QPA_PLATFORM=offscreen "$b"; done
    ;;
  *)
    echo "usage: $0 play [puzzle.kod] | test | bench" >&2
    exit 2
    ;;
esac
