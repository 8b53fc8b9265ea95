/*
 * Turns the text of a GeoJSON "type" into an enum value and answers questions about that value
 * with plain comparisons and switches, keeping no state. The functions after HasPositions suit
 * only the types it accepts, since their default branches catch the rest too.
 */
#include "cli/routes/geojson_types.h"

namespace rumbalis::cli {

GeoJsonType GeoJsonTypeNamed(std::string_view name) {
  // The match is exact and case-sensitive: "point" gives kOther, as "Polygon" does. No name gives
  // kUnknown.
  if (name == "FeatureCollection") return GeoJsonType::kFeatureCollection;
  if (name == "Feature") return GeoJsonType::kFeature;
  if (name == "Point") return GeoJsonType::kPoint;
  if (name == "MultiPoint") return GeoJsonType::kMultiPoint;
  if (name == "LineString") return GeoJsonType::kLineString;
  if (name == "MultiLineString") return GeoJsonType::kMultiLineString;
  if (name == "GeometryCollection") return GeoJsonType::kGeometryCollection;
  return GeoJsonType::kOther;
}

bool HasPositions(GeoJsonType type) {
  return type == GeoJsonType::kPoint || type == GeoJsonType::kMultiPoint ||
         type == GeoJsonType::kLineString || type == GeoJsonType::kMultiLineString;
}

std::string NameOf(GeoJsonType type) {
  switch (type) {
    case GeoJsonType::kPoint:
      return "Point";
    case GeoJsonType::kMultiPoint:
      return "MultiPoint";
    case GeoJsonType::kLineString:
      return "LineString";
    default:
      return "MultiLineString";
  }
}

// Counts the arrays around a position: in a LineString's [[1,2],[3,4]] the position [1,2] lies in
// one array, so 1; a Point's [1,2] is the coordinates themselves, so 0.
std::uint64_t PositionDepth(GeoJsonType type) {
  switch (type) {
    case GeoJsonType::kPoint:
      return 0;
    case GeoJsonType::kMultiLineString:
      return 2;
    default:
      return 1;
  }
}

std::string NestingOf(GeoJsonType type) {
  switch (type) {
    case GeoJsonType::kPoint:
      return "a Point's coordinates are one position, [lon, lat]";
    case GeoJsonType::kMultiLineString:
      return "a MultiLineString's coordinates are an array of arrays of positions";
    default:
      return "a " + NameOf(type) + "'s coordinates are an array of positions, [[lon, lat], ...]";
  }
}

}  // namespace rumbalis::cli
