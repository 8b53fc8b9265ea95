// One line of a route file:  LON LAT [NAME]  separated by blanks (spaces or tabs).
#pragma once

#include <string_view>

namespace rumbalis::cli {

struct WaypointLine {
  enum class LineKind {
    kSkipped,       // blank, or a comment: the first non-blank character is '#'
    kWaypoint,      // Lon, Lat and Name hold its texts
    kTooFewFields,  // a single field: not a waypoint
  };
  LineKind Kind = LineKind::kSkipped;
  std::string_view Lon;
  std::string_view Lat;
  std::string_view Name;  // the rest of the line after the latitude and its blanks, as it is
};

WaypointLine ReadWaypointLine(std::string_view line);

}  // namespace rumbalis::cli
