#include "cli/routes/route_file.h"

#include <string>

#include "cli/cli_errors.h"
#include "cli/line_reader.h"
#include "cli/routes/csv_header.h"
#include "cli/routes/csv_reader.h"
#include "cli/routes/geojson_reader.h"
#include "cli/routes/xml_document.h"
#include "cli/waypoint_line.h"

namespace rumbalis::cli {
namespace {

void ReadTextRoute(ByteInput& input, RouteVisitor& visitor) {
  LineReader reader(input);
  visitor.BeginLine();
  std::string_view line;
  while (reader.Next(line)) {
    const WaypointLine waypoint = ReadWaypointLine(line);
    if (waypoint.Kind == WaypointLine::LineKind::kTooFewFields) {
      throw UsageError("line " + std::to_string(reader.LineNumber()) +
                       ": a waypoint needs LON LAT [NAME], this line has a single field");
    }
    if (waypoint.Kind == WaypointLine::LineKind::kWaypoint) {
      visitor.LinePoint({waypoint.Lon, waypoint.Lat, waypoint.Name, reader.LineNumber()});
    }
  }
}

}  // namespace

RouteFileKind KindOfRouteFile(std::string_view start) {
  if (start.starts_with("PK\x03\x04")) return RouteFileKind::kZip;
  if (start.starts_with("\xEF\xBB\xBF")) start.remove_prefix(3);
  const std::size_t first = start.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return RouteFileKind::kText;
  switch (start[first]) {
    case '<':
      return RouteFileKind::kXml;
    case '{':
    case '[':
    case '\x1E':  // a JSON text sequence's record separator
      return RouteFileKind::kJson;
    default:
      return CsvSeparatorOf(start) ? RouteFileKind::kCsv : RouteFileKind::kText;
  }
}

void ReadRouteFile(RouteFileKind kind, ByteInput& input, RouteVisitor& visitor) {
  switch (kind) {
    case RouteFileKind::kXml:
      return ReadXmlRoute(input, visitor);
    case RouteFileKind::kJson:
      return ReadGeoJsonRoute(input, visitor);
    case RouteFileKind::kCsv:
      return ReadCsvRoute(input, visitor);
    case RouteFileKind::kZip:
      throw InputError(
          "the route is a zip archive (a KMZ?): unzip it and give its KML file (doc.kml)");
    case RouteFileKind::kText:
      break;
  }
  ReadTextRoute(input, visitor);
}

}  // namespace rumbalis::cli
