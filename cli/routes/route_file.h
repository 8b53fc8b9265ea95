// The kinds of route file, told apart by their first line, and the reading of each.
#pragma once

#include "cli/routes/byte_input.h"
#include "cli/routes/route_points.h"

namespace rumbalis::cli {

enum class RouteFileKind {
  kText,   // our text route: LON LAT [NAME] per line
  kXml,    // GPX or KML, as its root element says, in any encoding XML allows
  kJson,   // GeoJSON, or a sequence of GeoJSON texts
  kCsv,    // CSV with a header that names its longitude and latitude columns
  kZip,    // a zip archive: a KMZ
  kUtf16,  // UTF-16 that is not XML: refused
};

// The kind of the file that begins with `head` (ByteInput::Start): after a byte order mark
// and blanks, "<" begins XML (in UTF-8, UTF-16 or a single-byte code page), and "{", "[" or a
// record separator (0x1E) JSON; a zip archive has its own signature; any other UTF-16 is
// refused; a first line that is a CSV header (see csv_header.h) begins CSV; anything else is a
// text route.
RouteFileKind KindOfRouteFile(const RouteHead& head);

// Reads the whole route file of kind `kind`, which begins with `head`, from `input` into
// `visitor`. A text route is one line. Raises UsageError for a text route's line that is not a
// waypoint, and InputError for what is wrong with any other file (see route_file_error.h).
void ReadRouteFile(RouteFileKind kind, const RouteHead& head, ByteInput& input,
                   RouteVisitor& visitor);

}  // namespace rumbalis::cli
