// KML 2.2, as Google Earth and GDAL open it: one Document of Placemarks. Each waypoint is a
// Point placemark named after it (a single segment's are "Punto Inicial" and "Punto
// Llegada"), each segment a LineString placemark from its start to its arrival named after
// its arrival (a single segment: after its marker name), each marker a Point placemark named
// with its marker name; every coordinate is written as lon,lat with the texts digit for
// digit: the marker lines' texts, and the waypoints' as written. The waypoints and segments
// have the styles "#waypoint" and "#segment", the markers none. A marker or waypoint without
// a place on the globe (see IsOnTheGlobe, IsDecimalPlaceOnTheGlobe) is left out, and so is a
// segment to or from such a waypoint. The markers come in blocks, so that the document
// streams.
#pragma once

#include <string>
#include <string_view>

#include "cli/formats/map_output.h"
#include "cli/formats/preparing_map_output.h"
#include "cli/formats/route_map_output.h"

namespace rumbalis::cli {

class KmlOutput : public PreparingMapOutput<RouteMapOutput> {
 public:
  // `route`: the waypoints are a route's, with their own names.
  KmlOutput(OutputBuffer& out, bool route) : PreparingMapOutput(out, route) {}

  void BeginDocument() override;
  void EndDocument() override;

 private:
  bool Holds(const Waypoint& waypoint) const override;
  void WriteWaypoint(const Waypoint& waypoint) override;
  void WriteSegment(const SegmentEnds& ends, std::string_view marker_name) override;
  void SetMarkerName(std::string_view marker_name) override;
  bool Accepts(const CodeLine& line) const override { return IsOnTheGlobe(line); }
  void AppendMarker(const CodeLine& line, PreparedText& text) const override;

  std::string name_start_;  // a marker placemark up to its index
};

}  // namespace rumbalis::cli
