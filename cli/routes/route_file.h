// The kinds of route file, told apart by their first bytes, and the reading of each.
#pragma once

#include <string_view>

#include "cli/routes/byte_input.h"
#include "cli/routes/route_points.h"

namespace rumbalis::cli {

enum class RouteFileKind {
  kText,  // our text route: LON LAT [NAME] per line
  kXml,   // GPX or KML, as its root element says
  kJson,  // GeoJSON, or a sequence of GeoJSON texts
  kCsv,   // CSV with a header that names its longitude and latitude columns
  kZip,   // a zipped file, such as a KMZ: refused
};

// The kind of the file that begins with `start` (ByteInput::Start): after a UTF-8 byte order
// mark and blanks, "<" begins XML and "{", "[" or a record separator (0x1E) JSON; a zip
// archive has its own signature; a first line that is a CSV header (see csv_header.h) begins
// CSV; anything else is a text route.
RouteFileKind KindOfRouteFile(std::string_view start);

// Reads the whole route file of kind `kind` from `input` into `visitor`. A text route is one
// line. Raises UsageError for a text route's line that is not a waypoint, and InputError for
// what is wrong with any other file (see route_file_error.h).
void ReadRouteFile(RouteFileKind kind, ByteInput& input, RouteVisitor& visitor);

}  // namespace rumbalis::cli
