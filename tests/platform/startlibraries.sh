#!/bin/sh
# Fails when the program ($1) needs a sound library at start, or its needs cannot be read.
set -eu
needed=$(readelf -d "$1" | grep '(NEEDED)')
echo "$needed"
echo "$needed" | grep -q 'libQt6Widgets' || { echo "cannot read what $1 needs"; exit 1; }
if echo "$needed" | grep -E 'Multimedia|sndfile|pulse'; then
  echo "$1 maps sound libraries at start"
  exit 1
fi
