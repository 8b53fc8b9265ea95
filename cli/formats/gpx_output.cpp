/*
 * Writes markers to the output as they arrive, while route points gather as text in routes_ until
 * the document ends. Markers go through one pugixml node that is refilled each time; route points
 * are joined by hand. SetMarkerName has to run before a segment's markers, which take their names
 * from base_name_.
 */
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

}  // namespace

GpxOutput::GpxOutput(OutputBuffer& out, bool route)
    : RouteMapOutput(route), out_(out), writer_(out) {
  waypoint_ = waypoint_document_.append_child("wpt");
  lat_ = waypoint_.append_attribute("lat");
  lon_ = waypoint_.append_attribute("lon");
  // The handle is to the text node inside the name element, so set_value replaces the text itself.
  name_ = waypoint_.append_child("name").append_child(pugi::node_pcdata);
}

void GpxOutput::BeginDocument() {
  out_.Append(kDocumentStart);
}

bool GpxOutput::Holds(const Waypoint& waypoint) const {
  return IsDecimalPlaceOnTheGlobe(waypoint.Lon, waypoint.Lat);
}

void GpxOutput::WriteWaypoint(const Waypoint& waypoint) {
  constexpr std::string_view kLat = "  <rtept lat=\"";
  constexpr std::string_view kLon = "\" lon=\"";
  constexpr std::string_view kName = "\">\n   <name>";
  constexpr std::string_view kEnd = "</name>\n  </rtept>\n";
  point_.clear();
  point_.append(kLat).append(waypoint.Lat).append(kLon).append(waypoint.Lon);
  point_.append(kName).append(XmlWaypointName(waypoint.Name)).append(kEnd);
  routes_.Append(point_);
}

void GpxOutput::EndDocument() {
  // The routes must go out before the closing tag and after the last marker.
  routes_.WriteTo(out_);
  out_.Append(kDocumentEnd);
}

void GpxOutput::SetMarkerName(std::string_view marker_name) {
  base_name_ = XmlMarkerName(marker_name);
}

void GpxOutput::AddCodeLine(const CodeLine& line) {
  if (!Accepts(line)) return CountLeftOut(1);
  // pugixml copies the value, so text_ can be overwritten at once for the next one.
  lat_.set_value(text_.assign(line.Lat).c_str());
  lon_.set_value(text_.assign(line.Lon).c_str());
  name_.set_value(text_.assign(base_name_).append(line.Index).c_str());
  // base_name_ is already escaped; escaping here again would turn "&amp;" into "&amp;amp;".
  waypoint_.print(writer_, " ", pugi::format_indent | pugi::format_no_escapes, pugi::encoding_utf8,
                  /*depth=*/1);
}

}  // namespace rumbalis::cli
