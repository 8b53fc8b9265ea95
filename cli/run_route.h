#pragma once

#include "cli/formats/format_output.h"
#include "cli/output_buffer.h"
#include "cli/routes/byte_input.h"
#include "cli/routes/route_file.h"

namespace rumbalis::cli {

// Calculates the segments of a checked route file (see RouteSource) read from `input`: those
// of its lines when `take_lines`, else of its loose points as one line. Within a line each
// segment runs from the previous point's coordinate texts as written to the next one's, named
// by the next one's name; no segment joins one line to the next. Each line reaches `output`
// between BeginChain and EndChain, and each point by ShowWaypoint before the segment that
// arrives at it. A failing segment is reported with the line of its arrival in the file and
// the route goes on. Returns false when any segment failed.
bool RunRoute(RouteFileKind kind, ByteInput& input, bool take_lines, FormatOutput& output,
              OutputBuffer& out, int err_fd);

}  // namespace rumbalis::cli
