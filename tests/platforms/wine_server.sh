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
case $1 in
  start)
    mkdir -p "$WINEPREFIX"
    # Refused when a server runs for this prefix already (a run stopped halfway): that one serves.
    "$wine/wineserver64" -p </dev/null >/dev/null 2>&1 || true
    # The prefix's desktop keeps the display of the program that made it: made on none, as a
    # test machine has, every window opened in it for some seconds after failed ("no driver
    # could be loaded"), the window test's and the console test's among them. It is made on a
    # display of its own, which goes with it; each test's window then brings its test's display.
    if command -v Xvfb >/dev/null; then
      "$here/with_display.sh" "$wine/wine64" wineboot --init </dev/null >/dev/null 2>&1
    else
      "$wine/wine64" wineboot --init </dev/null >/dev/null 2>&1
    fi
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
