#!/usr/bin/env bash
# Times rumbalis-cli --route on one track of POINTS points (default 100,000) written five ways:
# as a GPX track as GPS devices write it (each point with its elevation and time, some 115
# bytes), as a KML LineString and a GeoJSON LineString (lon,lat,alt, some 32 and 34 bytes), as
# a CSV list of points (lon,lat,ele, some 26 bytes) and as the same route in our text form
# (some 22 bytes a point), with hyperfine (Debian's,
# installed when missing): whole-process timings, several runs each, the programs taking
# turns. Then the peak memory of each (/usr/bin/time's maximum resident set size).
# The points are a fixed series of steps of a few metres, so the segments list no markers and
# the timings are the reading and the segments' calculation.
#
#   bench/compare_route_files.sh [POINTS [RUNS]]      (default 100000 points, 15 runs)
#
# Builds the release preset when rumbalis-cli is not built yet; RUMBALIS_CLI names another
# build's program instead (an earlier one, to compare).
set -euo pipefail
cd "$(dirname "$0")/.."
points=${1:-100000}
runs=${2:-15}

scripts/install-deps.sh hyperfine time
cli=${RUMBALIS_CLI:-build/release/app/rumbalis-cli}
if [ ! -x "$cli" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target rumbalis-cli >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk -v n="$points" -v dir="$work" 'BEGIN {
  srand(17)
  lon = -58.381592; lat = -34.603722
  text = dir "/track.txt"; gpx = dir "/track.gpx"; kml = dir "/track.kml"; geo = dir "/track.geojson"
  csv = dir "/track.csv"
  print "lon,lat,ele" > csv
  print "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" > gpx
  print "<gpx version=\"1.1\" creator=\"GPS\" xmlns=\"http://www.topografix.com/GPX/1/1\">" > gpx
  print " <trk>\n  <name>Ride</name>\n  <trkseg>" > gpx
  print "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" > kml
  print "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n <Document>\n  <Placemark>" > kml
  print "   <LineString>\n    <coordinates>" > kml
  print "{\"type\": \"FeatureCollection\", \"features\": [\n{\"type\": \"Feature\", " \
        "\"properties\": {}, \"geometry\": {\"type\": \"LineString\", \"coordinates\": [" > geo
  for (i = 0; i < n; ++i) {
    lon += rand() * 0.00025 - 0.0001; lat += rand() * 0.00022 - 0.0001
    x = sprintf("%.6f", lon); y = sprintf("%.6f", lat); ele = sprintf("%.1f", 20 + rand() * 5)
    print x, y > text
    printf "   <trkpt lat=\"%s\" lon=\"%s\">\n    <ele>%s</ele>\n", y, x, ele > gpx
    printf "    <time>2024-05-01T%02d:%02d:%02dZ</time>\n   </trkpt>\n",
           10 + int(i / 3600) % 14, int(i / 60) % 60, i % 60 > gpx
    printf "     %s,%s,%s\n", x, y, ele > kml
    printf "[%s, %s, %s]%s\n", x, y, ele, (i + 1 < n ? "," : "") > geo
    printf "%s,%s,%s\n", x, y, ele > csv
  }
  print "  </trkseg>\n </trk>\n</gpx>" > gpx
  print "    </coordinates>\n   </LineString>\n  </Placemark>\n </Document>\n</kml>" > kml
  print "]}}\n]}" > geo
}'
# The route's waypoints as gpx lists them: each file must give the text route's.
for kind in gpx kml geojson csv; do
  if ! cmp -s <("$cli" --route "$work/track.txt" --format gpx) \
              <("$cli" --route "$work/track.$kind" --format gpx); then
    echo "The $kind track and the text route give different output." >&2
    exit 1
  fi
done
echo "$points points:" $(for f in "$work"/track.*; do echo "$(basename "$f") $(stat -c %s "$f") bytes,"; done)
hyperfine -N --warmup 2 --runs "$runs" \
  "$cli --route $work/track.txt" "$cli --route $work/track.gpx" \
  "$cli --route $work/track.kml" "$cli --route $work/track.geojson" "$cli --route $work/track.csv"
for file in track.txt track.gpx track.kml track.geojson track.csv; do
  kib=$(/usr/bin/time -f %M "$cli" --route "$work/$file" 2>&1 >/dev/null)
  echo "$file: peak memory $kib KiB"
done
