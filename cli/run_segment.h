#pragma once

#include <string_view>

#include "cli/formats/format_output.h"
#include "cli/output_buffer.h"
#include "core/segment/calculate_segment.h"

namespace rumbalis::cli {

// Calculates one segment into `output`. A floating-point error ends the segment: what was
// made stays, and "PREFIX MESSAGE." goes to `err_fd` after the output made so far. Returns
// false after an error.
bool RunSegment(const SegmentTexts& texts, FormatOutput& output, OutputBuffer& out, int err_fd,
                std::string_view error_prefix = {});

// A segment on its own, not part of a route: a chain whose start and arrival reach `output`
// by ShowWaypoint, then RunSegment calculates it.
bool RunLoneSegment(const SegmentTexts& texts, FormatOutput& output, OutputBuffer& out, int err_fd);

}  // namespace rumbalis::cli
