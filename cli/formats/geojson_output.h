// GeoJSON: a FeatureCollection with one Point feature per marker, coordinates in longitude,
// latitude order as the marker line's texts, and the marker's name as its "name" property.
// Ahead of each segment's markers, the segment as a LineString feature from its start to its
// arrival, with their coordinate texts as written, named after its arrival (the marker name)
// and told from the markers by its "kind" property, "segment". One feature per line, so that
// the document streams. A segment whose texts are no JSON numbers is left out.
#pragma once

#include <string>
#include <string_view>

#include "cli/formats/map_output.h"
#include "cli/formats/segment_ends.h"

namespace rumbalis::cli {

class GeoJsonOutput : public PreparingMapOutput {
 public:
  explicit GeoJsonOutput(OutputBuffer& out) : PreparingMapOutput(out) {}

  void BeginDocument() override;
  void BeginChain() override { ends_.BeginChain(); }
  void ShowWaypoint(const Waypoint& waypoint) override;
  void EndDocument() override;
  std::uint64_t WaypointsLeftOut() const override { return waypoints_left_out_; }

 private:
  void SetMarkerName(std::string_view marker_name) override;
  // Each feature comes after its separator, ",\n".
  void AppendMarker(const CodeLine& line, PreparedText& text) const override;
  void Emit(std::string_view text) override;

  std::string name_start_;  // from the end of the coordinates to the escaped name, unclosed
  std::string_view separator_ = "\n";  // before the next feature

  SegmentEnds ends_;
  std::uint64_t waypoints_left_out_ = 0;
};

}  // namespace rumbalis::cli
