// GPX 1.1: one waypoint (wpt) per marker, with the marker line's coordinate texts as its lat
// and lon attributes and the marker's name, escaped once per segment, as its name element.
// pugixml writes each waypoint, so that the document streams one waypoint at a time. Then,
// as GPX puts routes after waypoints, one route (rte) per chain, whose named route points
// (rtept) are the run's waypoints with their coordinate texts as written: a single segment's
// start is "Punto Inicial" and its arrival bears the marker name, as a route's arrival does.
// A waypoint whose texts are no GPX coordinate is left out, and its chain split there.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "cli/formats/deferred_text.h"
#include "cli/formats/map_output.h"
#include "cli/formats/xml_buffer_writer.h"
#include "cli/output_buffer.h"

namespace rumbalis::cli {

class GpxOutput : public MapOutput {
 public:
  // `route`: the waypoints are a route's, with their own names.
  GpxOutput(OutputBuffer& out, bool route);

  void BeginDocument() override;
  void BeginChain() override;
  void ShowWaypoint(const Waypoint& waypoint) override;
  void EndChain() override;
  void EndDocument() override;
  std::uint64_t WaypointsLeftOut() const override { return waypoints_left_out_; }

 private:
  void AddCodeLine(const CodeLine& line) override;
  void SetMarkerName(std::string_view marker_name) override;
  void WriteRoutePoint(std::string_view name);
  // GPX allows latitudes from -90 to 90 and longitudes from -180 up to 180, excluded.
  bool Accepts(const CodeLine& line) const override { return IsOnTheGlobe(line); }

  OutputBuffer& out_;
  XmlBufferWriter writer_;
  pugi::xml_document waypoint_document_;  // one wpt, its values replaced for each marker
  pugi::xml_node waypoint_;
  pugi::xml_attribute lat_;
  pugi::xml_attribute lon_;
  pugi::xml_node name_;
  std::string base_name_;
  std::string text_;  // a NUL-terminated copy for pugixml, reused

  const bool route_;
  DeferredText routes_;
  bool route_open_ = false;
  bool first_of_chain_ = false;
  std::string held_lon_;  // a single segment's arrival, named by its segment
  std::string held_lat_;
  bool holding_ = false;
  std::uint64_t waypoints_left_out_ = 0;
};

}  // namespace rumbalis::cli
