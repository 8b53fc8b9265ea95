#!/usr/bin/env bash
# Compares rumbalis-cli with the public geodesy command-line tools on one job: 159,999
# intermediate points of a 40,000 km line (rumbalis-cli: start 0 0, arrival 0 360), written
# to /dev/null. Prints the median and fastest of several runs of each (the programs take
# turns, one run each per round), points per second and how many times faster than geod
# (PROJ) each one is.
#
#   bench/compare_geodesy_tools.sh [RUNS]      (default 15 runs each)
#
# Installs proj-bin (geod) and geographiclib-tools (GeodSolve) when they are missing, and
# builds the release preset when rumbalis-cli is not built yet.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
points=159999

scripts/install-deps.sh proj-bin geographiclib-tools
cli=build/release/app/rumbalis-cli
if [ ! -x "$cli" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target rumbalis-cli >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# GeodSolve reads the distances along the line from its input: one per point, 250 m apart.
awk -v n="$points" 'BEGIN { for (i = 1; i <= n; ++i) print i * 250 }' >"$work/distances"
# The plain-copy baseline: the ready marker lines, copied by head -c.
"$cli" 0 0 0 360 >"$work/lines"
size=$(stat -c %s "$work/lines")

geod_line() { geod +ellps=WGS84 +lat_1=0 +lon_1=0 +lat_2=0 +lon_2=90 +n_S=$((points + 1)) -I -f %.5f; }
geodsolve_line() { GeodSolve -L 0 0 90 -p 5 <"$work/distances"; }
copy_lines() { head -c "$size" "$work/lines"; }
rumbalis() { "$cli" --format "$1" 0 0 0 360 2>/dev/null; }  # gpx warns of the markers it leaves out

# Check that each tool makes the expected number of points (geod adds the two ends).
[ "$(geod_line | wc -l)" -eq $((points + 2)) ] || { echo "geod: unexpected point count" >&2; exit 1; }
[ "$(geodsolve_line | wc -l)" -eq "$points" ] || { echo "GeodSolve: unexpected count" >&2; exit 1; }

names=("geod (proj-bin)" "GeodSolve (geographiclib)")
commands=(geod_line geodsolve_line)
for format in lines csv geojson json gpx; do
  names+=("rumbalis-cli --format $format")
  commands+=("rumbalis $format")
done
names+=("head -c of the ready lines")
commands+=(copy_lines)

# The programs take turns, one run each per round, so that a machine that speeds up or slows
# down meanwhile does so for all of them alike. The clock is bash's own (no process started to
# read it), so only the command is timed; the output goes to /dev/null.
declare -a times
for ((round = 0; round < runs; ++round)); do
  for i in "${!commands[@]}"; do
    start=${EPOCHREALTIME/./}
    ${commands[$i]} >/dev/null
    end=${EPOCHREALTIME/./}
    times[i]+="$((end - start)) "
  done
done

# Median and fastest in milliseconds.
declare -a medians fastest
for i in "${!commands[@]}"; do
  read -r median fast < <(tr ' ' '\n' <<<"${times[$i]}" | sed '/^$/d' | sort -n |
    awk '{ t[NR] = $1 } END { m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2;
                              printf "%.1f %.1f\n", m / 1000, t[1] / 1000 }')
  medians+=("$median")
  fastest+=("$fast")
done

geod_median=${medians[0]}
echo "$points intermediate points to /dev/null, $runs runs each ($(nproc) cores, $(date -u +%F))"
printf '%-32s %10s %10s %14s %12s\n' "program" "median ms" "best ms" "points/s" "vs geod"
for i in "${!names[@]}"; do
  awk -v n="${names[$i]}" -v m="${medians[$i]}" -v b="${fastest[$i]}" -v g="$geod_median" \
      -v p="$points" 'BEGIN { printf "%-32s %10.1f %10.1f %14.0f %11.1fx\n", n, m, b,
                                     p / (m / 1000), g / m }'
done
