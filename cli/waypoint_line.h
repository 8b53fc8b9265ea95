// One line of a route file:  LON LAT [NAME]  separated by blanks (spaces or tabs).
#pragma once

#include <string_view>

namespace rumbalis::cli {

struct WaypointLine {
  enum class Kind {
    kSkipped,       // blank, or a comment: the first non-blank character is '#'
    kWaypoint,      // lon, lat and name hold its texts
    kTooFewFields,  // a single field: not a waypoint
  };
  Kind kind = Kind::kSkipped;
  std::string_view lon;
  std::string_view lat;
  std::string_view name;  // the rest of the line after the latitude and its blanks, as it is
};

WaypointLine ReadWaypointLine(std::string_view line);

}  // namespace rumbalis::cli
