// GeoJSON: a FeatureCollection with one Point feature per marker, coordinates in longitude,
// latitude order as the marker line's texts, and the marker's name as its "name" property.
// Ahead of each segment's markers, the segment as a LineString feature from its start to its
// arrival, with their coordinate texts as written, named after its arrival (the marker name)
// and told from the markers by its "kind" property, "segment". One feature per line, so that
// the document streams. A segment whose texts are no JSON numbers is left out.
#pragma once

#include <string>
#include <string_view>

#include "cli/formats/preparing_map_output.h"
#include "cli/formats/route_map_output.h"

namespace rumbalis::cli {

class GeoJsonOutput : public PreparingMapOutput<RouteMapOutput> {
 public:
  // A waypoint is no feature of its own, so a route's and a single segment's ends are
  // written alike.
  explicit GeoJsonOutput(OutputBuffer& out) : PreparingMapOutput(out, /*route=*/true) {}

  void BeginDocument() override;
  void EndDocument() override;

 private:
  bool Holds(const Waypoint& waypoint) const override;
  // A waypoint is no feature of its own: the segments hold the waypoints' texts.
  void WriteWaypoint(const Waypoint&) override {}
  void WriteSegment(const SegmentEnds& ends, std::string_view marker_name) override;
  void SetMarkerName(std::string_view marker_name) override;
  // Each feature comes after its separator, ",\n".
  void AppendMarker(const CodeLine& line, PreparedText& text) const override;
  void Emit(std::string_view text) override;

  std::string name_;        // the segment's marker name as a JSON string
  std::string name_start_;  // from the end of the coordinates to the escaped name, unclosed
  std::string_view separator_ = "\n";  // before the next feature
};

}  // namespace rumbalis::cli
