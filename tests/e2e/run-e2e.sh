#!/usr/bin/env bash
# Runs the end-to-end test with a sound server to play into, starting one when none answers.
set -euo pipefail
source "$(dirname "$0")/../soundserver.sh"
start_sound_server
"$@"
