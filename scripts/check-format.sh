#!/usr/bin/env bash
# Checks that every C++ file of the repository is as clang-format 14 (Debian 12's) lays it out
# by .clang-format, and names the files that differ. Format them with
#   clang-format-14 -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! report=$(clang-format-14 --dry-run -Werror "${files[@]}" 2>&1); then
  echo "Not formatted as .clang-format asks (clang-format-14 -i FILE... formats them):" >&2
  grep -o '^[^:]*:[0-9]*:[0-9]*: error' <<<"$report" | cut -d: -f1 | sort -u | sed 's/^/  /' >&2
  exit 1
fi
echo "All ${#files[@]} C++ files are formatted as .clang-format asks."
