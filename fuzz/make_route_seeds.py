#!/usr/bin/env python3
"""Makes the seeds of route_file_fuzzer in fuzz/corpus/route_file_fuzzer: one small route file
of each kind rumbalis-cli reads, in the shapes map programs write them. The seeds are checked
in; run this again only to make them anew (it leaves the inputs that once failed, which have
names of their own, alone):
    fuzz/make_route_seeds.py
"""
import io
import pathlib
import zipfile

HERE = pathlib.Path(__file__).resolve().parent / "corpus" / "route_file_fuzzer"

TEXT = "# Costanera\n-58.5 -34.6 Salida\n-58.49 -34.595 Hito\n\n-58.48\t-34.59 Fin del paseo\n"

GPX = """<?xml version="1.0" encoding="UTF-8"?>
<gpx xmlns="http://www.topografix.com/GPX/1/1" version="1.1" creator="Dakota 20">
 <wpt lat="-34.6" lon="-58.5"><name>Faro</name></wpt>
 <rte><name>Plan</name>
  <rtept lat="-34.6" lon="-58.5"><name>Salida</name></rtept>
  <rtept lat=" -34.595 " lon="-58.49"><name> Hito &amp; Sur </name></rtept>
 </rte>
 <trk><trkseg>
  <trkpt lat="0.000" lon="-0.50"><ele>12.4</ele><time>2024-05-01T10:00:00Z</time></trkpt>
  <trkpt lat="0.009" lon="-0.50"><ele>12.9</ele><name><![CDATA[<Norte>]]></name></trkpt>
 </trkseg></trk>
</gpx>
"""

KML_TRACKS = """<?xml version="1.0" encoding="UTF-8"?>
<kml xmlns="http://www.opengis.net/kml/2.2" xmlns:gx="http://www.google.com/kml/ext/2.2">
<Document><name>Paseo.kml</name>
 <Placemark>
  <gx:MultiTrack><gx:Track>
   <when>2024-05-01T13:00:00Z</when><when>2024-05-01T13:04:10Z</when>
   <gx:coord>-58.5 -34.6 12.4</gx:coord>
   <gx:coord>-58.49 -34.595 13.1</gx:coord>
  </gx:Track><gx:Track>
   <gx:coord>-0.50 0.000 0</gx:coord><gx:coord>-0.50 0.009 0</gx:coord>
  </gx:Track></gx:MultiTrack>
  <name>Paseo por la costa</name>
 </Placemark>
 <Placemark><name>Dos</name><MultiGeometry>
  <LineString><coordinates>1,1,0 1, 1.0045, 0</coordinates></LineString>
  <Polygon><outerBoundaryIs><LinearRing><coordinates>0,0 0,1 1,1 0,0</coordinates>
  </LinearRing></outerBoundaryIs></Polygon>
 </MultiGeometry></Placemark>
 <Placemark><name>Faro</name><Point><coordinates>-58.4,-34.5</coordinates></Point></Placemark>
</Document>
</kml>
"""

KML_DOC = """<?xml version="1.0" encoding="UTF-8"?>
<kml xmlns="http://www.opengis.net/kml/2.2">
<Document><name>doc</name>
 <Placemark><name>Salida</name><LineString><coordinates>
  -58.5,-34.6 -58.49,-34.595
 </coordinates></LineString></Placemark>
 <NetworkLink><Link><href>layers/route.kml</href></Link></NetworkLink>
 <NetworkLink><Link><href>http://example.com/other.kml</href></Link></NetworkLink>
</Document>
</kml>
"""

KML_LAYER = """<?xml version="1.0" encoding="UTF-8"?>
<kml xmlns="http://www.opengis.net/kml/2.2"><Document>
 <Placemark><name>Costanera</name><LineString><coordinates>-58.48,-34.59 -58.4725,-34.5875
 </coordinates></LineString></Placemark>
</Document></kml>
"""

GEOJSON = """{"type": "FeatureCollection",
 "crs": {"type": "name", "properties": {"name": "urn:ogc:def:crs:OGC:1.3:CRS84"}},
 "features": [
  {"type": "Feature", "properties": {"name": "Hito"},
   "geometry": {"type": "LineString", "coordinates": [[-58.5, -34.6, 25.5], [-58.49, -34.595]]}},
  {"type": "Feature", "properties": {"name": null},
   "geometry": {"coordinates": [[[-0.50, 0], [-0.50, 0.009]], [[1, 1], [1.0, 1e400]]],
                "type": "MultiLineString"}},
  {"type": "Feature", "geometry": {"type": "GeometryCollection", "geometries": [
     {"type": "Point", "coordinates": [5, 5]},
     {"type": "Polygon", "coordinates": [[[0, 0], [0, 1], [1, 1], [0, 0]]]}]},
   "properties": {"name": 7}}
 ]}
"""

SEQUENCE = (
    '\x1e{"type":"Feature","properties":{"name":"Salida"},'
    '"geometry":{"type":"Point","coordinates":[-58.5,-34.6]}}\n'
    '\x1e{"type":"Feature","properties":{"name":"Hito"},'
    '"geometry":{"type":"Point","coordinates":[-58.49,-34.595]}}\n')

LINES = (
    '{"type":"Feature","properties":{"name":"A"},"geometry":{"type":"LineString",'
    '"coordinates":[[0,0],[0,0.009]]}}\n'
    '{"type":"LineString","coordinates":[[1,1],[1,1.0045]]}\n')

CSV = 'name,lon,lat,ele\r\n"Salida, sur",-58.5,-34.6,25\r\nHito,-58.49,-34.595,\r\n'
CSV_SEMICOLON = 'X;Y;Name\n-58.5;-34.6;"Dos\nlíneas"\n -58.49 ;-34.595;Hito\n'


def kmz(files):
    data = io.BytesIO()
    with zipfile.ZipFile(data, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, text in files:
            archive.writestr(zipfile.ZipInfo(name, (2024, 5, 1, 0, 0, 0)), text,
                             zipfile.ZIP_DEFLATED)
    return data.getvalue()


SEEDS = {
    "text.txt": TEXT.encode(),
    "text-bom.txt": b"\xef\xbb\xbf" + TEXT.encode(),
    "route.gpx": GPX.encode(),
    "utf16le.gpx": "\ufeff".encode("utf-16-le") + GPX.replace("UTF-8", "UTF-16").encode("utf-16-le"),
    "utf16be-no-mark.gpx": GPX.replace("UTF-8", "UTF-16").encode("utf-16-be"),
    "iso-8859-15.gpx": GPX.replace("UTF-8", "ISO-8859-15").replace("Hito", "Hito \u20ac ñ")
                          .encode("iso-8859-15"),
    "tracks.kml": KML_TRACKS.encode(),
    "windows-1252.kml": KML_TRACKS.replace("UTF-8", "windows-1252")
                           .replace("la costa", "la costa \u2014 año").encode("cp1252"),
    "links.kmz": kmz([("doc.kml", KML_DOC), ("layers/route.kml", KML_LAYER)]),
    "route.geojson": GEOJSON.encode(),
    "sequence.geojsons": SEQUENCE.encode(),
    "lines.geojsonl": LINES.encode(),
    "points.csv": CSV.encode(),
    "semicolon.csv": CSV_SEMICOLON.encode(),
}

HERE.mkdir(parents=True, exist_ok=True)
for name, data in SEEDS.items():
    (HERE / name).write_bytes(data)
