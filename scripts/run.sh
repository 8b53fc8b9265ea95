#!/usr/bin/env bash
# Builds the release preset and runs the command-line program on an example segment.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/app/cli/rumbalis-cli --summary -- -58.5 -34.6 -58.49 -34.595 Hito
