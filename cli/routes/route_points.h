// A route as the readers of route files give it: lines (chains of points, each segment from
// one point to the next) and loose points (waypoints, or Point placemarks and features), in
// document order. Which of them make the route is decided once the whole file is read: its
// lines, or when it has none, its loose points as one line.
#pragma once

#include <cstdint>
#include <string_view>

namespace rumbalis::cli {

struct RoutePoint {
  std::string_view Lon;  // the coordinate texts as the file writes them, decoded
  std::string_view Lat;
  std::string_view Name;
  std::uint64_t Line;  // where the point's element, position or route line starts, from 1
};

// The points of a route file, valid during each call.
class RouteVisitor {
 public:
  virtual ~RouteVisitor() = default;
  // A line starts: its points follow, until the next line starts or the file ends.
  virtual void BeginLine() = 0;
  virtual void LinePoint(const RoutePoint& point) = 0;
  virtual void LoosePoint(const RoutePoint& point) = 0;
  // A geometry that makes no route, skipped: `kind` names it as its format does ("Polygon").
  virtual void SkippedGeometry(std::string_view /*kind*/) {}
};

}  // namespace rumbalis::cli
