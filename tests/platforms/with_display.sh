#!/usr/bin/env bash
# Runs a command with DISPLAY set to a virtual X server (Xvfb) of its own, stopped when the
# command ends; the command's exit status is the script's. Exits with 77 (skipped) when Xvfb is
# missing.
# Usage: with_display.sh COMMAND [ARGUMENT...]
set -euo pipefail
if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is not installed (Debian: xvfb)"
  exit 77
fi
folder=$(mktemp -d)
xvfb=
trap '[ -z "$xvfb" ] || { kill "$xvfb"; wait "$xvfb"; } 2>/dev/null; rm -rf "$folder"' EXIT
mkfifo "$folder/display"
# Xvfb picks a free display and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$folder/display" 2>/dev/null &
xvfb=$!
read -r number <"$folder/display"
DISPLAY=":$number" "$@"
