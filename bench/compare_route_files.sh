#!/usr/bin/env bash
# Times rumbalis-cli --route on one track of POINTS points (default 100,000) written two ways:
# as a GPX track as GPS devices write it (each point with its elevation and time, some 115
# bytes) and as the same route in our text form (some 22 bytes a point), with hyperfine
# (Debian's, installed when missing): whole-process timings, several runs each, the programs
# taking turns. Then the peak memory of each (/usr/bin/time's maximum resident set size).
# The points are a fixed series of steps of a few metres, so the segments list no markers and
# the timings are the reading and the segments' calculation.
#
#   bench/compare_route_files.sh [POINTS [RUNS]]      (default 100000 points, 15 runs)
#
# Builds the release preset when rumbalis-cli is not built yet.
set -euo pipefail
cd "$(dirname "$0")/.."
points=${1:-100000}
runs=${2:-15}

scripts/install-deps.sh hyperfine time
cli=build/release/app/rumbalis-cli
if [ ! -x "$cli" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target rumbalis-cli >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk -v n="$points" -v text="$work/track.txt" -v gpx="$work/track.gpx" 'BEGIN {
  srand(17)
  lon = -58.381592; lat = -34.603722
  print "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" > gpx
  print "<gpx version=\"1.1\" creator=\"GPS\" xmlns=\"http://www.topografix.com/GPX/1/1\">" > gpx
  print " <trk>\n  <name>Ride</name>\n  <trkseg>" > gpx
  for (i = 0; i < n; ++i) {
    lon += rand() * 0.00025 - 0.0001; lat += rand() * 0.00022 - 0.0001
    x = sprintf("%.6f", lon); y = sprintf("%.6f", lat)
    print x, y > text
    printf "   <trkpt lat=\"%s\" lon=\"%s\">\n    <ele>%.1f</ele>\n", y, x, 20 + rand() * 5 > gpx
    printf "    <time>2024-05-01T%02d:%02d:%02dZ</time>\n   </trkpt>\n",
           10 + int(i / 3600) % 14, int(i / 60) % 60, i % 60 > gpx
  }
  print "  </trkseg>\n </trk>\n</gpx>" > gpx
}'
if ! cmp -s <("$cli" --route "$work/track.txt" --format csv) \
            <("$cli" --route "$work/track.gpx" --format csv); then
  echo "The GPX track and the text route give different output." >&2
  exit 1
fi
echo "$points points: text $(stat -c %s "$work/track.txt") bytes, GPX $(stat -c %s "$work/track.gpx") bytes"
hyperfine -N --warmup 2 --runs "$runs" \
  "$cli --route $work/track.txt" "$cli --route $work/track.gpx"
for file in track.txt track.gpx; do
  kib=$(/usr/bin/time -f %M "$cli" --route "$work/$file" 2>&1 >/dev/null)
  echo "$file: peak memory $kib KiB"
done
