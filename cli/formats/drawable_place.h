// Where a waypoint lies, read from its coordinate texts exactly as the calculation reads them,
// or taken from the values the calculation has read, for the format that draws the route.
#pragma once

#include <optional>
#include <string_view>

namespace rumbalis::cli {

struct Place {
  double Lon;  // degrees, east positive
  double Lat;  // degrees, north positive
};

// Places farther than this from 0 (in either coordinate) are not drawn: a mistake of sign or
// of a missing decimal point stays well inside it, and a route stretched to reach farther
// would shrink every other waypoint to a single point.
inline constexpr double kFarthestDrawnDegrees = 1e9;

// The place the calculation reads from the two texts (a text that is not a well-formed number
// counts as the calculation counts it), or nothing when it cannot be drawn: a coordinate
// beyond kFarthestDrawnDegrees, infinite, or one that the calculation itself refuses.
std::optional<Place> DrawablePlace(std::string_view lon, std::string_view lat);

// The same for the values the calculation has stored from the texts.
std::optional<Place> DrawablePlace(double lon, double lat);

}  // namespace rumbalis::cli
