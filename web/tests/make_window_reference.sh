#!/usr/bin/env bash
# Makes the screenshots of the real window that the page's screenshot test compares with:
#   reference/window-start.png           the window as it opens
#   reference/window-worked-example.png  after Calcular on the worked example, clicked
# Run after the release build, when the window's look or layout changes, and look at them:
#   web/tests/make_window_reference.sh [build/release/app/rumbalis]
# Needs a virtual X server, xdotool and imagemagick (xvfb, xdotool, imagemagick).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="$(realpath "${1:-$here/../../build/release/app/rumbalis}")"
work="$(mktemp -d)"
trap 'kill "${window_pid:-}" "${server_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
server_pid=$!
export DISPLAY=$display
sleep 1
"$program" &
window_pid=$!
window=$(xdotool search --sync --name "Rumbalis 1.0" | head -1)
xdotool windowmove "$window" 0 0
xdotool windowfocus --sync "$window"
sleep 1

shot() {
  xdotool mousemove 700 700
  sleep 0.5
  import -window root "$work/full.png"
  # The client area alone: the window has no frame without a window manager.
  convert "$work/full.png" -crop 547x401+0+0 +repage "$here/reference/$1"
}

shot window-start.png

# Each field by a click at its middle: its text selected and typed over.
type_into() {
  xdotool mousemove "$1" "$2" click 1
  xdotool key ctrl+a
  xdotool type --delay 30 -- "$3"
}
type_into 96 90 "-58.5"
type_into 216 90 "-34.6"
type_into 96 146 "-58.49"
type_into 216 146 "-34.595"
type_into 184 198 "Hito"
xdotool mousemove 64 324 click 1
shot window-worked-example.png
