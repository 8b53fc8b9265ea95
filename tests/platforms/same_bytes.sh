#!/usr/bin/env bash
# The same bytes on every platform: runs a cross build's rumbalis-cli and number_text_samples
# (through LAUNCHER: qemu-user for ARM64, wine for Windows) and the x86-64 build's, on the same
# inputs, and requires of every run byte for byte the same standard output, the same standard
# error and the same exit status. The inputs: the worked example, the longest lists, the errors
# and wrong usages, names in several scripts, a route in every format (from a file and from a
# pipe), the GPX, KML and GeoJSON route files of the tests, a route of pseudo-random segments
# (a fixed series) in every format, and the conversions that number_text_samples prints.
# Usage: same_bytes.sh REFERENCE_BUILD CLI SAMPLES [LAUNCHER...]
#   REFERENCE_BUILD: the x86-64 build folder (build/release), with app/rumbalis-cli and
#   fuzz/number_text_samples; CLI and SAMPLES: the cross build's programs.
set -euo pipefail
reference_build=$1
cli=$2
samples=$3
shift 3
launcher=("$@")
here=$(dirname "$(realpath "$0")")

reference_cli=$reference_build/app/rumbalis-cli
reference_samples=$reference_build/fuzz/number_text_samples
for program in "$reference_cli" "$reference_samples"; do
  if [ ! -x "$program" ]; then
    echo "No $program: build the release preset first (cmake --preset release &&" \
         "cmake --build --preset release)." >&2
    exit 1
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

runs=0
bytes=0
failed=()

# run_both NAME INPUT REFERENCE CANDIDATE [ARGUMENT...]: INPUT is a file fed through a pipe, or
# "" for none (/dev/null).
run_both() {
  local name=$1 input=$2 reference=$3 candidate=$4
  shift 4
  local side status
  for side in reference candidate; do
    local command=("$reference")
    [ "$side" = candidate ] && command=("${launcher[@]}" "$candidate")
    local attempt started
    for attempt in first again; do
      started=$SECONDS
      if [ -n "$input" ]; then
        status=0
        cat "$input" | "${command[@]}" "$@" >"$work/$side.out" 2>"$work/$side.err" || status=$?
      else
        status=0
        "${command[@]}" "$@" </dev/null >"$work/$side.out" 2>"$work/$side.err" || status=$?
      fi
      # Wine now and then ends a program as it starts (status 1, no output, within a second):
      # that start, and that alone, is made once more.
      [ "$side" = candidate ] && [ ${#launcher[@]} -gt 0 ] && [ "$status" -eq 1 ] &&
        [ ! -s "$work/$side.out" ] && [ ! -s "$work/$side.err" ] &&
        [ $((SECONDS - started)) -le 1 ] && [ "$attempt" = first ] || break
      echo "$name: the program ended as it started (status 1, no output, under $launcher):" \
           "starting it once more" >&2
    done
    echo "$status" >"$work/$side.status"
  done
  local size=$(($(stat -c %s "$work/reference.out") + $(stat -c %s "$work/reference.err")))
  runs=$((runs + 1))
  bytes=$((bytes + size))
  local part differs=()
  for part in out err status; do
    cmp -s "$work/reference.$part" "$work/candidate.$part" || differs+=("$part")
  done
  if [ ${#differs[@]} -eq 0 ]; then
    printf 'same: %s (%d bytes, status %s)\n' "$name" "$size" "$(cat "$work/reference.status")"
    return 0
  fi
  failed+=("$name")
  echo "DIFFERENT: $name (${differs[*]}): rumbalis-cli $*" >&2
  for part in "${differs[@]}"; do
    echo "  $part: $(cmp "$work/reference.$part" "$work/candidate.$part" 2>&1 | head -1)" >&2
    diff "$work/reference.$part" "$work/candidate.$part" | head -6 | sed 's/^/    /' >&2 || true
  done
}

cli_run() {  # NAME [ARGUMENT...]
  local name=$1
  shift
  run_both "$name" "" "$reference_cli" "$cli" "$@"
}

formats=(lines json csv gpx geojson)
if "$reference_cli" --help | grep -q '^ *svg '; then formats+=(svg); fi
if "$reference_cli" --help | grep -q '^ *kml '; then formats+=(kml); fi

hito=(-58.5 -34.6 -58.49 -34.595 Hito)
cli_run "worked example, summary" --summary -- "${hito[@]}"
cli_run "worked example, summary, crlf" --summary --crlf -- "${hito[@]}"
for format in "${formats[@]}"; do
  cli_run "worked example, $format" --format "$format" -- "${hito[@]}"
  cli_run "whole circumference (159,999 lines), $format" --format "$format" 0 0 0 360 P
done
cli_run "longest segment on the globe, summary" --summary -- -180 -90 180 90 L
cli_run "longest segment on the globe, csv, crlf" --crlf --format csv -- -180 -90 180 90 L

cli_run "overflow" --summary 0 0 0 1e307
cli_run "overflow, json" --json 0 0 0 1e307
cli_run "infinite latitude" --summary 0 0 0 1e5120
cli_run "infinite latitude, json" --json 0 0 0 1e5120
cli_run "overflow after the distance" --summary 0 0 1e-300 1e300
cli_run "infinite distance" --summary 0 0 1e9999 0
cli_run "exponent forms left out of csv" --format csv 1e300 90 -1e300 90.009 P
cli_run "exponent forms left out of gpx" --format gpx 1e300 90 -1e300 90.009 P
cli_run "texts that are not plain numbers" --summary -- " 12,5" "-0" "0x10" "" "N"

cli_run "usage: no arguments"
cli_run "usage: three fields" 1 2 3
cli_run "usage: six fields" 1 2 3 4 5 6
cli_run "usage: unknown format" --format shp 1 2 3 4
cli_run "usage: format without its name" 1 2 3 4 --format
cli_run "usage: summary with json" --summary --json 1 2 3 4
cli_run "usage: two route files" --route a.txt b.txt
cli_run "missing route file" --route "$work/no such route.txt"
cli_run "help" --help

names="ñandú 日本 Ωμέγα ёлка 🙂 a<&>\"'"
cli_run "names in other languages" --summary 0 0 0 0.009 "$names"
cli_run "names in other languages, gpx" --format gpx 0 0 0 0.009 "$names"
cli_run "names in other languages, json" --format json 0 0 0 0.009 "$names"

# A route with every kind of line: comments, blank lines, tabs, a carriage return before a line
# feed, names to escape, a failing segment, and no line end at the last line.
route=$work/route.txt
printf '%s\n' "# a route" "-58.5 -34.6 Start" "" "  -58.49	-34.595   Hito  2 " \
  "-58.48 -34.59" "   # indented comment" "-58.48,9 -34.5850 P\"q, r <&>" "0 1e307 far" \
  "-58.47 -34.58 ñandú 日本" "-58.46 -34.575 last" >"$route"
printf -- '-58.45 -34.57 crlf\r\n-58.44 -34.565 end' >>"$route"
for format in "${formats[@]}"; do
  cli_run "route, $format" --route "$route" --format "$format"
done
cli_run "route, summary" --route "$route" --summary
run_both "route from a pipe, csv" "$route" "$reference_cli" "$cli" --route --format csv
run_both "route from a pipe, lines" "$route" "$reference_cli" "$cli" --route -

# The route files that map programs write, as the tests read them (the folder holds the
# tests' sources too).
for file in "$here"/../cli/routes/*.{gpx,kml,kmz,geojson,csv}; do
  [ -e "$file" ] || continue
  for format in lines gpx geojson kml; do
    cli_run "route file $(basename "$file"), $format" --route "$file" --format "$format"
  done
done
run_both "route file from a pipe, GeoJSON" "$here/../cli/routes/mixed.geojson" "$reference_cli" \
  "$cli" --route
run_both "route file from a pipe, KMZ" "$here/../cli/routes/libkml-route.kmz" "$reference_cli" \
  "$cli" --route

# Pseudo-random segments: a walk over the globe in steps of 10^-7 to 1 degree, its coordinates
# written in several forms (plain, exponent, a comma that ends the number, a plus sign), some
# waypoints far out of range (errors), and names in several scripts.
random_route=$work/random.txt
"$here/random_route.sh" 1500 20261215 >"$random_route"
for format in "${formats[@]}"; do
  cli_run "random route, $format" --route "$random_route" --format "$format"
done
cli_run "random route, summary" --route "$random_route" --summary

run_both "number_text_samples" "" "$reference_samples" "$samples"

if [ ${#failed[@]} -gt 0 ]; then
  echo "${#failed[@]} of $runs runs differ from the x86-64 build's." >&2
  exit 1
fi
echo "The same bytes in all $runs runs: $bytes bytes of output, and the exit statuses."
