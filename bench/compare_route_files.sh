#!/usr/bin/env bash
# Times rumbalis-cli --route on one track of POINTS points (default 100,000) written six ways:
# as a GPX track as GPS devices write it (each point with its elevation and time, some 115
# bytes), as a KML LineString and a GeoJSON LineString (lon,lat,alt, some 32 and 34 bytes), as
# the same KML in a KMZ (a zip archive, deflated, as Google Earth saves one), as a CSV list of
# points (lon,lat,ele, some 26 bytes) and as the same route in our text form (some 22 bytes a
# point), with hyperfine (Debian's, installed when missing): whole-process timings, several runs
# each, the programs taking turns; each kind's time per megabyte of its file (of the KML inside,
# for the KMZ) beside the text route's. Then the peak memory of each (/usr/bin/time's maximum
# resident set size), from the file and through a pipe, for the track of POINTS points and for
# one ten times as long.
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
kinds=(txt gpx kml kmz geojson csv)

scripts/install-deps.sh hyperfine time jq python3
cli=${RUMBALIS_CLI:-build/release/app/rumbalis-cli}
if [ ! -x "$cli" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target rumbalis-cli >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The track of $1 points as track.KIND in the folder $2.
make_track() {
  awk -v n="$1" -v dir="$2" 'BEGIN {
    srand(17)
    lon = -58.381592; lat = -34.603722
    text = dir "/track.txt"; gpx = dir "/track.gpx"; kml = dir "/track.kml"
    geo = dir "/track.geojson"; csv = dir "/track.csv"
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
  python3 -c 'import sys, zipfile
with zipfile.ZipFile(sys.argv[2], "w", zipfile.ZIP_DEFLATED) as kmz:
    kmz.write(sys.argv[1], "doc.kml")' "$2/track.kml" "$2/track.kmz"
}

make_track "$points" "$work"
# The route's waypoints as gpx lists them: each file must give the text route's.
for kind in "${kinds[@]:1}"; do
  if ! cmp -s <("$cli" --route "$work/track.txt" --format gpx) \
              <("$cli" --route "$work/track.$kind" --format gpx); then
    echo "The $kind track and the text route give different output." >&2
    exit 1
  fi
done

commands=()
for kind in "${kinds[@]}"; do commands+=("$cli --route $work/track.$kind"); done
hyperfine -N --warmup 2 --runs "$runs" --export-json "$work/times.json" "${commands[@]}"

# Each kind's mean time per megabyte of its file, and as a share of the text route's.
echo
printf '%-14s %12s %10s %10s %16s\n' "$points points" "bytes read" "mean ms" "ms a MB" "of the text's"
text_per_mb=
for i in "${!kinds[@]}"; do
  kind=${kinds[$i]}
  bytes=$(stat -c %s "$work/track.${kind/kmz/kml}")
  mean=$(jq ".results[$i].mean" "$work/times.json")
  per_mb=$(awk -v t="$mean" -v b="$bytes" 'BEGIN { printf "%.1f", t * 1000 / (b / 1e6) }')
  text_per_mb=${text_per_mb:-$per_mb}
  printf '%-14s %12s %10.1f %10s %16.2f\n' "track.$kind" "$bytes" \
    "$(awk -v t="$mean" 'BEGIN { print t * 1000 }')" "$per_mb" \
    "$(awk -v a="$per_mb" -v b="$text_per_mb" 'BEGIN { print a / b }')"
done

# Peak memory, from the file and through a pipe, for this track and one ten times as long.
peak_memory() {
  local folder=$1 count=$2
  for kind in "${kinds[@]}"; do
    local file=$folder/track.$kind
    local from_file from_pipe
    from_file=$(/usr/bin/time -f %M "$cli" --route "$file" 2>&1 >/dev/null)
    from_pipe=$( (cat "$file" | /usr/bin/time -f %M "$cli" --route >/dev/null) 2>&1)
    printf '%-9s %-14s %12s bytes: peak memory %6s KiB from the file, %6s KiB through a pipe\n' \
      "$count" "track.$kind" "$(stat -c %s "$file")" "$from_file" "$from_pipe"
  done
}
echo
peak_memory "$work" "$points"
mkdir "$work/long"
make_track $((points * 10)) "$work/long"
peak_memory "$work/long" $((points * 10))
