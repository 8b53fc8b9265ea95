/*
 * Tells a route file's kind from its first line and sends it to the reader for that kind; text
 * routes are read here, line by line. KindOfRouteFile is to be called first, and ReadRouteFile
 * then takes its answer with the same head, from which it works out the CSV separator again. Every
 * reader reports to the one visitor.
 */
#include "cli/routes/route_file.h"

#include <string>

#include "cli/cli_errors.h"
#include "cli/line_reader.h"
#include "cli/routes/csv_header.h"
#include "cli/routes/csv_reader.h"
#include "cli/routes/geojson_reader.h"
#include "cli/routes/kmz_route.h"
#include "cli/routes/xml_document.h"
#include "cli/waypoint_line.h"

namespace rumbalis::cli {
namespace {

// Windows' Notepad begins a UTF-8 file with a byte order mark: it is not part of the first
// longitude.
std::string_view WithoutByteOrderMark(std::string_view line) {
  if (line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
  return line;
}

void ReadTextRoute(ByteInput& input, RouteVisitor& visitor) {
  LineReader reader(input);
  // Begun once, before any input is read, so all the waypoints form a single line, even when there
  // are none.
  visitor.BeginLine();
  std::string_view line;
  while (reader.Next(line)) {
    // A mark is removed from the first line alone: "\xEF\xBB\xBF-58.5 -34.6" is read as "-58.5
    // -34.6".
    if (reader.LineNumber() == 1) line = WithoutByteOrderMark(line);
    const WaypointLine waypoint = ReadWaypointLine(line);
    if (waypoint.Kind == WaypointLine::LineKind::kTooFewFields) {
      throw UsageError("line " + std::to_string(reader.LineNumber()) +
                       ": a waypoint needs LON LAT [NAME], this line has a single field");
    }
    // A line of any other kind adds no point and is passed over.
    if (waypoint.Kind == WaypointLine::LineKind::kWaypoint) {
      visitor.LinePoint({waypoint.Lon, waypoint.Lat, waypoint.Name, reader.LineNumber()});
    }
  }
}

}  // namespace

RouteFileKind KindOfRouteFile(const RouteHead& head) {
  const TextForm form = head.Start.Form;
  const char first = AsciiUnit(head.Line, form);
  // UTF-16 is settled here, as the tests below compare single bytes.
  if (form != TextForm::kBytes) return first == '<' ? RouteFileKind::kXml : RouteFileKind::kUtf16;
  // An archive begins with its signature itself, so a byte order mark before these letters means
  // text.
  if (head.Start.MarkSize == 0 &&
      (head.Line.starts_with("PK\x03\x04") || head.Line.starts_with("PK\x05\x06"))) {
    return RouteFileKind::kZip;  // an archive's first file, or an empty archive
  }
  switch (first) {
    case '<':
      return RouteFileKind::kXml;
    case '{':
    case '[':
    case '\x1E':  // a JSON text sequence's record separator
      return RouteFileKind::kJson;
    default:
      // CSV is tried last, once the first character has ruled out XML and JSON; a first line that
      // gives no separator makes a text route.
      return CsvSeparatorOf(head.Line) ? RouteFileKind::kCsv : RouteFileKind::kText;
  }
}

void ReadRouteFile(RouteFileKind kind, const RouteHead& head, ByteInput& input,
                   RouteVisitor& visitor) {
  switch (kind) {
    case RouteFileKind::kXml:
      return ReadXmlRoute(input, visitor);
    case RouteFileKind::kJson:
      return ReadGeoJsonRoute(input, visitor);
    case RouteFileKind::kCsv:
      return ReadCsvRoute(CsvSeparatorOf(head.Line), input, visitor);
    case RouteFileKind::kZip:
      return ReadKmzRoute(input, visitor);
    case RouteFileKind::kUtf16:
      throw InputError(
          "the route is UTF-16 text that is not XML: a text route, GeoJSON or CSV is read in "
          "UTF-8 (GPX and KML in any encoding); save it as UTF-8");
    case RouteFileKind::kText:
      break;
  }
  ReadTextRoute(input, visitor);
}

}  // namespace rumbalis::cli
