#include "cli/formats/gpx_output.h"

#include "cli/formats/coordinate_text.h"
#include "cli/formats/xml_text.h"

namespace rumbalis::cli {
namespace {

// The document's fixed frame holds nothing that needs escaping, nor do the coordinate texts
// (plain decimals) and the marker index (digits).
constexpr std::string_view kDocumentStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" version=\"1.1\" creator=\"rumbalis-cli\">\n";
constexpr std::string_view kDocumentEnd = "</gpx>\n";

// A single segment's start, as the window calls it.
constexpr std::string_view kStartName = "Punto Inicial";

}  // namespace

GpxOutput::GpxOutput(OutputBuffer& out, bool route) : out_(out), writer_(out), route_(route) {
  waypoint_ = waypoint_document_.append_child("wpt");
  lat_ = waypoint_.append_attribute("lat");
  lon_ = waypoint_.append_attribute("lon");
  name_ = waypoint_.append_child("name").append_child(pugi::node_pcdata);
}

void GpxOutput::BeginDocument() {
  out_.Append(kDocumentStart);
}

void GpxOutput::BeginChain() {
  first_of_chain_ = true;
}

void GpxOutput::ShowWaypoint(const Waypoint& waypoint) {
  if (!IsDecimalPlaceOnTheGlobe(waypoint.Lon, waypoint.Lat)) {
    ++waypoints_left_out_;
    EndChain();  // no segment to or from it: the chain goes on as another route
    first_of_chain_ = false;
    return;
  }
  held_lon_.assign(waypoint.Lon);
  held_lat_.assign(waypoint.Lat);
  holding_ = true;
  if (route_) return WriteRoutePoint(waypoint.Name);
  if (first_of_chain_) WriteRoutePoint(kStartName);
  first_of_chain_ = false;
}

void GpxOutput::WriteRoutePoint(std::string_view name) {
  if (!route_open_) routes_.Append(" <rte>\n");
  route_open_ = true;
  routes_.Append("  <rtept lat=\"" + held_lat_ + "\" lon=\"" + held_lon_ + "\">\n   <name>" +
                 XmlWaypointName(name) + "</name>\n  </rtept>\n");
  holding_ = false;
}

void GpxOutput::EndChain() {
  if (route_open_) routes_.Append(" </rte>\n");
  route_open_ = false;
  holding_ = false;
}

void GpxOutput::EndDocument() {
  routes_.WriteTo(out_);
  out_.Append(kDocumentEnd);
}

// A single segment's arrival takes the marker name, so that the route reads back to the same
// segment.
void GpxOutput::SetMarkerName(std::string_view marker_name) {
  base_name_ = XmlMarkerName(marker_name);
  if (!route_ && holding_) WriteRoutePoint(marker_name);
}

void GpxOutput::AddCodeLine(const CodeLine& line) {
  if (!Accepts(line)) return CountLeftOut(1);
  lat_.set_value(text_.assign(line.Lat).c_str());
  lon_.set_value(text_.assign(line.Lon).c_str());
  name_.set_value(text_.assign(base_name_).append(line.Index).c_str());
  waypoint_.print(writer_, " ", pugi::format_indent | pugi::format_no_escapes, pugi::encoding_utf8,
                  /*depth=*/1);
}

}  // namespace rumbalis::cli
