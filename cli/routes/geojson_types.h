// The kinds of GeoJSON object, as their "type" names them, and what each one's coordinates
// hold.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rumbalis::cli {

enum class GeoJsonType {
  kUnknown,  // not given yet
  kFeatureCollection,
  kFeature,
  kPoint,
  kMultiPoint,
  kLineString,
  kMultiLineString,
  kGeometryCollection,
  kOther,  // Polygon, MultiPolygon or any other geometry: skipped
};

GeoJsonType GeoJsonTypeNamed(std::string_view name);

// Whether its coordinates hold points of a route.
bool HasPositions(GeoJsonType type);

// Of a type with positions: its name, how deep a position lies in its coordinates (the
// coordinates themselves are depth 0), and how its coordinates nest, for a message.
std::string NameOf(GeoJsonType type);
std::uint64_t PositionDepth(GeoJsonType type);
std::string NestingOf(GeoJsonType type);

}  // namespace rumbalis::cli
