#!/usr/bin/env bash
# Builds the release preset and starts the window. Without a desktop, under a virtual X server:
#   xvfb-run -a scripts/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/app/rumbalis
