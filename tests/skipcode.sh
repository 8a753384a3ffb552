#!/usr/bin/env bash
# Runs one test program for ctest. A Qt Test program that skipped something exits 0, which ctest
# would count as a pass: then this exits with the skip code, 77, and ctest shows it as skipped.
# Any other end (a failure, a crash, a sanitizer's report at exit) keeps its own status.
set -uo pipefail
output=$(mktemp /tmp/kova-test.XXXXXX)
trap 'rm -f "$output"' EXIT
"$@" 2>&1 | tee "$output"
status=${PIPESTATUS[0]}
if [ "$status" -eq 0 ] && grep -Eq '^Totals: .*, 0 failed, [1-9][0-9]* skipped' "$output"; then
  exit 77
fi
exit "$status"
