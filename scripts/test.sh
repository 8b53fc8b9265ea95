#!/usr/bin/env bash
# Checks the C++ files' formatting, builds both presets (release, and debug with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test in each, then the web
# edition and the cross builds, then runs each fuzz target for 30 seconds. Installs the Debian
# packages it needs first. Builds and tests run as many jobs at once as the machine has
# processors (JOBS overrides it); the presets' own number is for a build or test by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
scripts/install-deps.sh
scripts/check-format.sh
export QT_QPA_PLATFORM=offscreen
for preset in release debug; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done

# The web edition: the page (its npm packages installed as locked when missing) and its tests
# in headless Chromium, Firefox and WebKit, against rumbalis-cli of the release build above.
cmake --preset web
cmake --build --preset web -j "$jobs"
ctest --preset web -j "$jobs"

# The other platforms, cross-built on x86-64: ARM64 (tests under qemu-user) and Windows (tests
# under wine), each compared byte for byte with the release build above. See the README.
if [ "$(dpkg --print-architecture)" = amd64 ]; then
  scripts/install-deps.sh g++-aarch64-linux-gnu qemu-user libpugixml-dev:arm64 libcsv-dev:arm64 \
    libexpat1-dev:arm64 libmpfr-dev:arm64 libgmp-dev:arm64 zlib1g-dev:arm64 libminizip-dev:arm64 \
    libutf8proc-dev:arm64 g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine64 fonts-wine \
    icoutils wixl xdotool imagemagick
  scripts/fetch-debian-source.sh pugixml build/sources
  scripts/fetch-debian-source.sh expat build/sources
  scripts/fetch-debian-source.sh libcsv build/sources  # the CSV route reader
  scripts/fetch-debian-source.sh minizip build/sources  # the KMZ reader, with MinGW's zlib
  scripts/fetch-debian-source.sh scite build/sources  # Scintilla, the Windows code list
  scripts/fetch-debian-source.sh utf8proc build/sources  # Unicode's tables, for Windows
  for preset in aarch64 windows; do
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
  done
fi

JOBS=$jobs fuzz/run.sh 30
