// Points that waited for their name (a KML Placemark's <name>, a GeoJSON Feature's
// properties, written after the geometry), given on with it.
#pragma once

#include <string_view>

#include "cli/routes/route_points.h"

namespace rumbalis::cli {

class NamedPoints : public RouteVisitor {
 public:
  NamedPoints(RouteVisitor& visitor, std::string_view name) : visitor_(visitor), name_(name) {}
  void BeginLine() override { visitor_.BeginLine(); }
  void LinePoint(const RoutePoint& point) override { visitor_.LinePoint(Named(point)); }
  void LoosePoint(const RoutePoint& point) override { visitor_.LoosePoint(Named(point)); }

 private:
  RoutePoint Named(const RoutePoint& point) const {
    return {point.Lon, point.Lat, name_, point.Line};
  }

  RouteVisitor& visitor_;
  std::string_view name_;
};

}  // namespace rumbalis::cli
