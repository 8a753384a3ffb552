#!/usr/bin/env bash
# Builds the game once more in another install layout, as a packager would configure it, then
# checks that install tree:
# other_layout.sh SOURCE_DIR BUILD_DIR PREFIX LAYOUT APP_ID JOBS [CMAKE_ARG...]
# (the arguments after JOBS carry the compiler, its launcher and the build type over from the tree
# under test).
set -euo pipefail

source_dir=$1
build_dir=$2
prefix=$3
layout=$4
app_id=$5
jobs=$6
shift 6

# Only the programs, the samples and the files beside them: the tests are the first tree's.
mkdir -p "$build_dir"
log=$build_dir/build.log
if ! { cmake -S "$source_dir" -B "$build_dir" -G Ninja -DKOVA_INSTALL_LAYOUT="$layout" \
  -DBUILD_TESTING=OFF -DKOVA_BENCH=OFF "$@" && cmake --build "$build_dir" -j "$jobs"; } >"$log" 2>&1
then
  echo "FAIL: the $layout tree did not build:" >&2
  grep -A 20 -m 1 -E 'error|FAILED' "$log" >&2 || tail -n 20 "$log" >&2
  exit 1
fi
exec bash "$(dirname "$0")/check_install.sh" "$build_dir" "$prefix" "$layout" "$app_id"
