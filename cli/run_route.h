#pragma once

#include "cli/formats/format_output.h"
#include "cli/output_buffer.h"

namespace rumbalis::cli {

// Calculates the segments of a checked route (see RouteSource) read from `route_fd`, in
// order, each from the previous waypoint's coordinate texts as written to the next one's,
// with the next one's name; each waypoint reaches `output` by ShowWaypoint before the segment
// that arrives at it. A failing segment is reported with its arrival's line number and
// the route goes on. Returns false when any segment failed.
bool RunRoute(int route_fd, FormatOutput& output, OutputBuffer& out, int err_fd);

}  // namespace rumbalis::cli
