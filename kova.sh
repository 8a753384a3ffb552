#!/usr/bin/env bash
# Sets up, builds and runs KOVA100: ./kova.sh play [puzzle.kod] | test | bench | fuzz [seconds]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

# What a player needs to build and run the game.
PLAY_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins
  libsndfile1-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-noto-cjk)
# What the headless test suite needs besides: a display, a window manager, pointer control,
# a sound server, and tools to look at pictures and sound.
TEST_PACKAGES=(xvfb openbox xdotool xclip x11-utils pulseaudio pulseaudio-utils sox imagemagick
  desktop-file-utils libxml2-utils shared-mime-info appstream file)
# What the sanitizer builds and the fuzz runs need besides: clang with libFuzzer, and a symbolizer
# for readable reports.
FUZZ_PACKAGES=(clang libclang-rt-14-dev llvm)
# What the benchmarks need besides the test desktop: a small GTK puzzle game to compare start-up
# and memory with.
BENCH_PACKAGES=(sgt-puzzles)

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

# The sound server the tests play into.
source tests/soundserver.sh

# Sanitizer settings under which any report fails: ASan and UBSan stop at the first error, LSan
# fails at exit on a leak of ours; known leaks of system libraries are suppressed by name.
sanitizer_env() {
  export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1
  ASAN_OPTIONS+=:check_initialization_order=1:strict_init_order=1
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
}

# The whole test suite again, built with the address and undefined-behaviour sanitizers.
asan_tests() {
  [ -f build-asan/CMakeCache.txt ] || cmake --preset asan
  cmake --build --preset asan -j "$(nproc)"
  (sanitizer_env && QT_QPA_PLATFORM=offscreen ctest --preset asan -j "$(nproc)")
}

# libFuzzer's bounds: a hang is an input that takes longer than this, and memory past the limit.
FUZZ_INPUT_TIMEOUT=10
FUZZ_RSS_LIMIT_MB=2048

# The last value libFuzzer reported for a field such as "cov:", or "-" before its first report.
fuzz_stat() {
  local value
  value=$(grep -oE "$1 [0-9]+" "$2" | tail -n 1 | cut -d ' ' -f 2 || true)
  echo "${value:--}"
}

# Runs every fuzz target at once for $1 seconds, each on a fresh copy of the seeds and of its kept
# corpus (fuzz/corpus/<target>, minimised with -merge=1), so a short run starts where long ones got
# to. Fails on any crash, leak, timeout, out-of-memory or sanitizer report, and keeps that run's
# logs and inputs.
fuzz_all() {
  local seconds=$1
  [ -f build-fuzz/CMakeCache.txt ] || cmake --preset fuzz
  cmake --build --preset fuzz -j "$(nproc)" --target kova_fuzz
  local run
  run=$(mktemp -d /tmp/kova-fuzz.XXXXXX)
  build-fuzz/fuzz/kova_fuzz_seeds "$run/seeds"
  # The inputs, and the settings file the profile target replaces with fsync, live in memory
  # where they can, or the runs would wait on the disk.
  local scratch=/tmp
  [ -d /dev/shm ] && [ -w /dev/shm ] && scratch=/dev/shm
  local target name names=() pids=()
  for target in build-fuzz/fuzz/*_fuzz; do
    name=$(basename "$target")
    mkdir -p "$run/$name"
    cp -r "$run/seeds/$name" "$run/$name/corpus"
    if [ -d "fuzz/corpus/$name" ]; then cp "fuzz/corpus/$name"/* "$run/$name/corpus/"; fi
    (sanitizer_env && TMPDIR=$scratch QT_QPA_PLATFORM=offscreen exec "$target" \
      -max_total_time="$seconds" -timeout="$FUZZ_INPUT_TIMEOUT" -rss_limit_mb="$FUZZ_RSS_LIMIT_MB" \
      -print_final_stats=1 -artifact_prefix="$run/$name/" "$run/$name/corpus" \
      >"$run/$name/log" 2>&1) &
    names+=("$name")
    pids+=($!)
  done
  local i log status failed=()
  for i in "${!pids[@]}"; do
    name=${names[$i]}
    log=$run/$name/log
    status=ok
    if ! wait "${pids[$i]}" || grep -q '^SUMMARY: ' "$log"; then
      status=FAILED
      failed+=("$name")
    fi
    printf '%-16s %-6s %10s executions  cov: %-5s ft: %s\n' "$name" "$status" \
      "$(fuzz_stat number_of_executed_units: "$log")" \
      "$(fuzz_stat cov: "$log")" "$(fuzz_stat ft: "$log")"
  done
  if [ ${#failed[@]} -eq 0 ]; then
    rm -rf "$run"
    return 0
  fi
  for name in "${failed[@]}"; do
    echo "--- $name: $run/$name/log"
    # The report from its first line on; libFuzzer names the input it saved at the end.
    sed -n '/==ERROR\|runtime error:\|ERROR: libFuzzer/,$p' "$run/$name/log" | head -n 80 || true
  done
  return 1
}

case "${1:-}" in
  play)
    install_packages "${PLAY_PACKAGES[@]}"
    build
    shift
    # Without a puzzle of the player's own, a bundled one is ready to play.
    [ $# -gt 0 ] || set -- build/samples/sunset.kod
    exec build/kova100 "$@"
    ;;
  test)
    install_packages "${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
    build
    start_sound_server
    fuzz_all 60
    asan_tests
    # The normal suite last, so its summary closes the run.
    QT_QPA_PLATFORM=offscreen ctest --preset default -j "$(nproc)"
    ;;
  fuzz)
    install_packages "${PLAY_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
    fuzz_all "${2:-60}"
    ;;
  bench)
    install_packages "${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
    build
    for b in build/bench/*_bench; do QT_QPA_PLATFORM=offscreen "$b"; done
    ;;
  *)
    echo "usage: $0 play [puzzle.kod] | test | bench | fuzz [seconds]" >&2
    exit 2
    ;;
esac
