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
#include "cli/formats/route_map_output.h"
#include "cli/formats/xml_buffer_writer.h"
#include "cli/output_buffer.h"

namespace rumbalis::cli {

class GpxOutput : public RouteMapOutput {
 public:
  // `route`: the waypoints are a route's, with their own names.
  GpxOutput(OutputBuffer& out, bool route);

  void BeginDocument() override;
  void EndDocument() override;

 private:
  void AddCodeLine(const CodeLine& line) override;
  void SetMarkerName(std::string_view marker_name) override;
  // GPX allows latitudes from -90 to 90 and longitudes from -180 up to 180, excluded.
  bool Accepts(const CodeLine& line) const override { return IsOnTheGlobe(line); }

  bool Holds(const Waypoint& waypoint) const override;
  // Each stretch of a chain is a route, and its waypoints are the route's points.
  void BeginStretch() override { routes_.Append(" <rte>\n"); }
  void WriteWaypoint(const Waypoint& waypoint) override;
  void EndStretch() override { routes_.Append(" </rte>\n"); }
  // A segment is the step from one route point to the next: nothing of its own.
  void WriteSegment(const SegmentEnds&, std::string_view) override {}
  // A single segment's arrival takes the marker name, so that the route reads back to the
  // same segment.
  std::string_view LoneArrivalName(std::string_view marker_name) const override {
    return marker_name;
  }

  OutputBuffer& out_;
  XmlBufferWriter writer_;
  pugi::xml_document waypoint_document_;  // one wpt, its values replaced for each marker
  pugi::xml_node waypoint_;
  pugi::xml_attribute lat_;
  pugi::xml_attribute lon_;
  pugi::xml_node name_;
  std::string base_name_;
  std::string text_;  // a NUL-terminated copy for pugixml, reused

  DeferredText routes_;
  std::string point_;  // a route point's text, reused
};

}  // namespace rumbalis::cli
