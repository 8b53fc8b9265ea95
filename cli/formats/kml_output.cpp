/*
 * Writes the run as one KML document, the frame around placemarks that are appended as their data
 * arrives. Waypoints and segments go to out_ at once, while a marker is first made into text by
 * AppendMarker and written later with its block. SetMarkerName must run before a segment's markers
 * are prepared, since they all read name_start_.
 */
#include "cli/formats/kml_output.h"

#include "cli/formats/coordinate_text.h"
#include "cli/formats/xml_text.h"

namespace rumbalis::cli {
namespace {

// The document's fixed frame holds nothing that needs escaping, nor do the coordinate texts
// (decimals) and the marker index (digits).
constexpr std::string_view kDocumentStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n"
    "<Document>\n"
    "<name>rumbalis-cli</name>\n"
    "<Style id=\"waypoint\"><IconStyle><scale>1.2</scale></IconStyle></Style>\n"
    "<Style "
    "id=\"segment\"><LineStyle><color>ff0000ff</color><width>2</width></LineStyle></Style>\n";
constexpr std::string_view kDocumentEnd = "</Document>\n</kml>\n";

// Both coordinates and the name go in as they stand, so the caller escapes the name first.
std::string PointPlacemark(std::string_view escaped_name, std::string_view lon,
                           std::string_view lat) {
  std::string placemark = "<Placemark><name>";
  placemark.append(escaped_name)
      .append("</name><styleUrl>#waypoint</styleUrl><Point><coordinates>");
  placemark.append(lon).append(",").append(lat);
  placemark.append("</coordinates></Point></Placemark>\n");
  return placemark;
}

}  // namespace

void KmlOutput::BeginDocument() {
  out_.Append(kDocumentStart);
}

void KmlOutput::EndDocument() {
  out_.Append(kDocumentEnd);
}

// A false result keeps the waypoint from WriteWaypoint and its segments from WriteSegment, which
// is why both can insert the coordinate texts unescaped.
bool KmlOutput::Holds(const Waypoint& waypoint) const {
  return IsDecimalPlaceOnTheGlobe(waypoint.Lon, waypoint.Lat);
}

void KmlOutput::WriteWaypoint(const Waypoint& waypoint) {
  out_.Append(PointPlacemark(XmlWaypointName(waypoint.Name), waypoint.Lon, waypoint.Lat));
}

// A comma joins the two numbers of a place and a blank parts the places: 1.5,2.5 to 3.5,4.5 gives
// "1.5,2.5 3.5,4.5".
void KmlOutput::WriteSegment(const SegmentEnds& ends, std::string_view marker_name) {
  out_.Append("<Placemark><name>" + XmlWaypointName(marker_name) +
              "</name><styleUrl>#segment</styleUrl><LineString><coordinates>" + ends.StartLon() +
              "," + ends.StartLat() + " " + ends.ArrivalLon() + "," + ends.ArrivalLat() +
              "</coordinates></LineString></Placemark>\n");
}

// The name element stays open here for AppendMarker to add the index and close it: after "P",
// index 12 gives "P12".
void KmlOutput::SetMarkerName(std::string_view marker_name) {
  name_start_ = "<Placemark><name>" + XmlMarkerName(marker_name);
}

// Few pieces, each as long as it can be, as in the other formats.
void KmlOutput::AppendMarker(const CodeLine& line, PreparedText& text) const {
  text.append(name_start_);
  text.append(line.Index);
  text.append("</name><Point><coordinates>");
  text.append(line.Lon);
  text += ',';
  text.append(line.Lat);
  text.append("</coordinates></Point></Placemark>\n");
}

}  // namespace rumbalis::cli
