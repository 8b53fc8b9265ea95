#!/usr/bin/env bash
# Makes the fixtures that GDAL's own writers write (gdal-route.gpx, gdal-route.kml,
# libkml-route.kml, libkml-route.kmz) from one route of four points, as Debian 12's gdal-bin
# (GDAL 3.6) writes them. They are checked in; run this again only to make them anew:
#   tests/cli/routes/make-gdal-fixtures.sh
set -euo pipefail
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/route.geojson" <<'ROUTE'
{"type": "FeatureCollection", "features": [{"type": "Feature",
 "properties": {"name": "Costanera"},
 "geometry": {"type": "LineString", "coordinates":
  [[-58.5, -34.6], [-58.49, -34.595], [-58.48, -34.59], [-58.4725, -34.5875]]}}]}
ROUTE
rm -f "$here"/gdal-route.* "$here"/libkml-route.*
# A track (trk, trkseg, trkpt), as GPS software exchanges them.
ogr2ogr -f GPX -nlt MULTILINESTRING "$here/gdal-route.gpx" "$work/route.geojson"
ogr2ogr -f KML "$here/gdal-route.kml" "$work/route.geojson"
ogr2ogr -f LIBKML "$here/libkml-route.kml" "$work/route.geojson"
# A doc.kml whose NetworkLink brings in layers/route.kml.
ogr2ogr -f LIBKML "$here/libkml-route.kmz" "$work/route.geojson"
