#!/usr/bin/env bash
# Runs a generator and requires its output to be, byte for byte, the file it made in the tree:
# a table and its generator never part.
# Usage: check_generated_file.sh FILE COMMAND [ARGUMENT...]
set -euo pipefail
file=$1
shift
made=$(mktemp)
trap 'rm -f "$made"' EXIT
"$@" >"$made"
if ! cmp -s "$made" "$file"; then
  echo "$* no longer makes $file; the first differences (- the file, + the generator's output):" >&2
  diff -u "$file" "$made" | head -n 40 >&2 || true
  exit 1
fi
echo "$file is what its generator makes ($(wc -c <"$file") bytes)"
