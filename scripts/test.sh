#!/usr/bin/env bash
# Builds both presets (release, and debug with AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs every test in each, then runs each fuzz target for 30 seconds. Installs the Debian
# packages it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
for preset in release debug; do
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
# The web edition: its npm packages as locked, the page, and its tests in headless Chromium
# (against rumbalis-cli of the release build above).
(cd web && npm ci --no-audit --no-fund)
cmake --preset web
cmake --build --preset web
ctest --preset web
fuzz/run.sh 30
