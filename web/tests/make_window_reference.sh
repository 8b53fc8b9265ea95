#!/usr/bin/env bash
# Makes the screenshots of the real window that the page's screenshot test compares with:
#   reference/window-start.png           the window as it opens
#   reference/window-worked-example.png  after Calcular on the worked example, clicked
#   reference/window-copied.png          then after Copiar código: the list selected
#   reference/window-long-list.png       0 0 to 0 360 (159,999 lines): the shortest thumb
#   reference/window-medium-list.png     0 0 to 0 0.25 with a long name (107 lines wider than
#                                        the list): both thumbs as long as the share in view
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

# Each field by a click at its middle: its text selected and typed over, then shown from its
# start (Home), as the page's test sets it.
type_into() {
  xdotool mousemove "$1" "$2" click 1
  xdotool key ctrl+a
  xdotool type --delay 30 -- "$3"
  xdotool key Home
}
# The five fields, then a click on Calcular.
calculate() {
  type_into 96 90 "$1"
  type_into 216 90 "$2"
  type_into 96 146 "$3"
  type_into 216 146 "$4"
  type_into 184 198 "$5"
  xdotool mousemove 64 324 click 1
  sleep 1
}
calculate -58.5 -34.6 -58.49 -34.595 Hito
shot window-worked-example.png
xdotool mousemove 192 324 click 1
# The caret blinks at the start of the list: taken while it is off, as the page's test takes
# the page.
for attempt in 1 2 3 4 5 6 7 8 9 10; do
  shot window-copied.png
  [ "$(convert "$here/reference/window-copied.png" -crop 1x1+291+62 -format '%[hex:p]' info:)" != 000000 ] && break
  sleep 0.3
done
# The long list before the wide one: the window's horizontal bar keeps the widest line it has
# shown.
calculate 0 0 0 360 P
shot window-long-list.png
calculate 0 0 0 0.25 "Hito de la ruta nacional 40"
shot window-medium-list.png
