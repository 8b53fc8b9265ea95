#include "cli/run_route.h"

#include <string>
#include <string_view>

#include "cli/cli_errors.h"
#include "cli/command_line.h"
#include "cli/line_reader.h"
#include "cli/run_segment.h"
#include "cli/waypoint_line.h"

namespace rumbalis::cli {

bool RunRoute(int route_fd, FormatOutput& output, OutputBuffer& out, int err_fd) {
  LineReader reader(route_fd);
  // The start texts of the next segment: the previous waypoint's, kept as the reader moves on.
  std::string start_lon;
  std::string start_lat;
  bool has_start = false;
  bool all_succeeded = true;
  std::string_view line;
  while (reader.Next(line)) {
    const WaypointLine waypoint = ReadWaypointLine(line);
    if (waypoint.Kind == WaypointLine::LineKind::kSkipped) continue;
    const std::string line_label = "line " + std::to_string(reader.LineNumber()) + ": ";
    // Only a file changed between the two passes gets here.
    if (waypoint.Kind == WaypointLine::LineKind::kTooFewFields) {
      throw UsageError(line_label + "a waypoint needs LON LAT [NAME]");
    }
    output.ShowWaypoint({waypoint.Lon, waypoint.Lat, waypoint.Name});
    if (has_start) {
      const SegmentTexts texts{start_lon, start_lat, waypoint.Lon, waypoint.Lat, waypoint.Name};
      all_succeeded &= RunSegment(texts, output, out, err_fd, line_label);
    }
    start_lon.assign(waypoint.Lon);
    start_lat.assign(waypoint.Lat);
    has_start = true;
  }
  return all_succeeded;
}

}  // namespace rumbalis::cli
