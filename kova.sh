#!/usr/bin/env bash
# Sets up, builds and runs KOVA100:
# ./kova.sh play [puzzle.kod] | test | bench | fuzz [seconds] | package | screenshots
set -euo pipefail
# Paths the player gives are meant from the folder the script was started in.
caller_dir=$PWD
cd "$(dirname "$(readlink -f "$0")")"

# What a player needs to build and run the game; Qt's Wayland platform for Wayland-only sessions;
# Qt's translation tools (lupdate, lrelease and their CMake functions) and Qt's own translations.
PLAY_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins qt6-wayland
  libpulse-dev libsndfile1-dev fonts-noto-cjk qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# What the test suite and the benchmarks need besides: their libraries, a display, a window
# manager, pointer control, a sound server, tools to look at pictures, sound, the install tree
# and the manual pages, a headless Wayland compositor, the formatter the sources are checked
# with, Qt's private API that turns accessibility on in a test, and the accessibility bus with
# its Python client and the desktop's screen reader, Orca, for the end-to-end tests (Orca's own
# dependencies are enough: with no speech server it speaks into its log).
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb openbox xdotool xclip x11-utils
  pulseaudio pulseaudio-utils sox imagemagick librsvg2-bin desktop-file-utils libxml2-utils
  shared-mime-info appstream file binutils man-db weston clang-format qt6-base-private-dev
  dbus-daemon at-spi2-core python3-pyatspi orca)
# What building and checking the Debian package needs besides: dpkg-shlibdeps, dpkg-buildflags
# and lintian.
PACKAGE_PACKAGES=(dpkg-dev lintian)
# What the sanitizer builds and the fuzz runs need besides: clang with libFuzzer, and a symbolizer
# for readable reports.
FUZZ_PACKAGES=(clang libclang-rt-14-dev llvm)
# What building the rules for Windows and running their tests there needs besides: MinGW-w64,
# GoogleTest's sources to build for it, and Wine (without its recommends, as every list here).
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix googletest wine wine64)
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

# build PRESET FOLDER: configures the preset's build folder once, then builds it.
build() {
  [ -f "$2/CMakeCache.txt" ] || cmake --preset "$1"
  cmake --build --preset "$1" -j "$(nproc)"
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
  build asan build-asan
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

# Every C++ source in the tree as clang-format would write it. Listed without git, which a fresh
# machine may lack; build folders and caches are not sources.
format_check() {
  find . \( -path ./.git -o -path './build*' -o -path ./.cache \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror
}

# The whole suite in the normal build, warnings as errors.
normal_tests() {
  build default build
  QT_QPA_PLATFORM=offscreen ctest --preset default -j "$(nproc)"
}

# The host layer, core and play as Windows programs, their tests run under Wine in a prefix of
# their own made for the stage and removed after it; Wine needs no display for them.
windows_tests() {
  build windows build-windows
  local prefix status=0
  prefix=$(mktemp -d /tmp/kova-wine.XXXXXX)
  export WINEPREFIX=$prefix WINEDEBUG=-all DISPLAY= WAYLAND_DISPLAY=
  wineboot --init >/dev/null 2>&1 || status=$?
  [ "$status" -ne 0 ] || ctest --preset windows -j "$(nproc)" || status=$?
  wineserver --kill || true
  rm -rf "$prefix"
  return "$status"
}

# The Debian package of the player build in Debian's games layout, built with all of Debian's
# hardening flags and checked with lintian; it ends in build-package/.
package_deb() {
  if [ ! -f build-package/CMakeCache.txt ]; then
    local flags=(env DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get)
    CXXFLAGS="$("${flags[@]}" CXXFLAGS) $("${flags[@]}" CPPFLAGS)" \
      LDFLAGS="$("${flags[@]}" LDFLAGS)" cmake --preset package
  fi
  cmake --build --preset package -j "$(nproc)"
  rm -f build-package/*.deb
  cpack --preset package
  bash tests/install/check_package.sh build-package/kova100_*.deb
}

# run_stage NAME COMMAND...: runs one stage of the test command to its end, whatever it meets, and
# keeps its result for the summary.
stage_names=()
stage_results=()
run_stage() {
  echo "=== $1"
  local status
  # Outside a condition, so the stage stops at its own first failure.
  set +e
  (set -e && "${@:2}")
  status=$?
  set -e
  stage_names+=("$1")
  if [ "$status" -eq 0 ]; then stage_results+=(passed); else stage_results+=(FAILED); fi
}

# One line per stage, then the count; fails when any stage failed.
stage_summary() {
  local i passed=0 failed=0
  echo "=== summary"
  for i in "${!stage_names[@]}"; do
    printf '%-8s %s\n' "${stage_names[$i]}" "${stage_results[$i]}"
    if [ "${stage_results[$i]}" = passed ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
  done
  echo "stages: $passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}

# The puzzle files named on the command line, taken from the caller's folder.
player_arguments() {
  local argument
  for argument in "$@"; do
    case $argument in
      -* | /*) printf '%s\0' "$argument" ;;
      *) printf '%s\0' "$caller_dir/$argument" ;;
    esac
  done
}

case "${1:-}" in
  play)
    install_packages "${PLAY_PACKAGES[@]}"
    build player build-play
    shift
    mapfile -d '' -t arguments < <(player_arguments "$@")
    # Without a puzzle of the player's own, a bundled one is ready to play.
    [ ${#arguments[@]} -gt 0 ] || arguments=(build-play/samples/sunset.kod)
    exec build-play/kova100 "${arguments[@]}"
    ;;
  test)
    install_packages "${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" \
      "${PACKAGE_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
    # Here the tests that play sound must play it: without a server they fail, never skip.
    export KOVA_NEED_SOUND=1
    start_sound_server
    run_stage format format_check
    run_stage tests normal_tests
    run_stage windows windows_tests
    run_stage package package_deb
    run_stage asan asan_tests
    run_stage fuzz fuzz_all 60
    stage_summary
    ;;
  fuzz)
    install_packages "${PLAY_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
    fuzz_all "${2:-60}"
    ;;
  bench)
    install_packages "${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
    build default build
    start_sound_server
    # Each benchmark ends with its figures against their targets; the whole table closes the run.
    log=$(mktemp /tmp/kova-bench.XXXXXX)
    for b in build/bench/*_bench; do QT_QPA_PLATFORM=offscreen "$b" | tee -a "$log"; done
    echo
    echo "Figures against their targets:"
    grep -E ': (PASS|MISS)$' "$log" || true
    rm -f "$log"
    ;;
  package)
    install_packages "${PLAY_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
    package_deb
    ;;
  screenshots)
    install_packages "${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    build player build-play
    bash docs/screenshots.sh build-play/kova100 docs
    ;;
  *)
    echo "usage: $0 play [puzzle.kod] | test | bench | fuzz [seconds] | package | screenshots" >&2
    exit 2
    ;;
esac
