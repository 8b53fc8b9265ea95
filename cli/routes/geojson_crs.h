// The coordinate reference system that a GeoJSON "crs" member (GeoJSON of 2008) names: the
// route is read only when it is longitude and latitude in degrees on WGS 84, as GeoJSON's own
// coordinates are.
#pragma once

#include <string_view>

namespace rumbalis::cli {

// Whether `name` means WGS 84 longitude and latitude in degrees (with the height or without):
// OGC's CRS84 and EPSG's 4326 and 4979, as URNs ("urn:ogc:def:crs:OGC:1.3:CRS84", which GDAL
// writes for EPSG:4326, "urn:ogc:def:crs:EPSG::4979"), as OGC's web addresses
// ("http://www.opengis.net/def/crs/EPSG/0/4326") or short ("EPSG:4326", "CRS:84", "WGS84",
// "WGS 84"), in any case.
bool NamesLonLatDegrees(std::string_view name);

}  // namespace rumbalis::cli
