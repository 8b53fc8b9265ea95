#!/usr/bin/env bash
# Starts or stops the wine server that the Windows build's tests share, in the wine prefix that
# WINEPREFIX names (made here on first use: about 25 s and 700 MB). While a persistent server
# runs, a program starts in about 0.07 s instead of 3.6 s. Starting also starts wine's own
# services, with no standard stream of a test, which they would otherwise keep open.
# Usage: wine_server.sh start|stop
set -euo pipefail
wine=/usr/lib/wine
here=$(dirname "$(realpath "$0")")
: "${WINEPREFIX:?names the wine prefix}"
export WINEDEBUG=-all

# Whether a desktop of this prefix (wine's explorer.exe /desktop) runs.
prefix_desktop_runs() {
  local process
  for process in $(pgrep -f 'explorer.exe /desktop'); do
    tr '\0' '\n' <"/proc/$process/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
      return 0
  done
  return 1
}

case $1 in
  start)
    mkdir -p "$WINEPREFIX"
    # Refused when a server runs for this prefix already (a run stopped halfway): that one serves.
    "$wine/wineserver64" -p </dev/null >/dev/null 2>&1 || true
    # wineboot starts the prefix's desktop too, some 30 ms after it returns, on wineboot's
    # display. Made on none, as a test machine has, the desktop fails and ends 1 s later (4 s in a
    # new prefix), and every window program started meanwhile finds no display driver (status 1,
    # no window), as does every one after it while a program of that time runs. So wineboot runs
    # on a display of its own, which goes with it, and the start waits until that desktop has
    # ended too: the first window program then starts the desktop on its own test's display.
    if command -v Xvfb >/dev/null; then
      "$here/with_display.sh" "$wine/wine64" wineboot --init </dev/null >/dev/null 2>&1
    else
      "$wine/wine64" wineboot --init </dev/null >/dev/null 2>&1
    fi
    for _ in $(seq 20); do
      prefix_desktop_runs && break
      sleep 0.05
    done
    for _ in $(seq 300); do
      prefix_desktop_runs || break
      sleep 0.05
    done
    # As on Windows, the windows draw their own frames (there is no window manager), and the
    # system's fonts include MS Sans Serif (Debian's fonts-wine).
    "$wine/wine64" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
      </dev/null >/dev/null 2>&1
    cp -n /usr/share/wine/fonts/*.fon "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
    ;;
  stop)
    "$wine/wineserver64" -k </dev/null >/dev/null 2>&1 || true  # none running: nothing to stop
    ;;
  *)
    echo "usage: $0 start|stop" >&2
    exit 2
    ;;
esac
