#pragma once

#include <memory>

#include "cli/command_line.h"
#include "cli/formats/format_output.h"
#include "cli/formats/route_extent.h"
#include "cli/output_buffer.h"

namespace rumbalis::cli {

// The writer of the format the command asks for, writing to `out`. `extent` holds every
// drawable place of the run, for the format that draws it (see NeedsExtent).
// Whether the format draws the run, and so needs its extent before it starts.
inline bool NeedsExtent(OutputFormat format) {
  return format == OutputFormat::kSvg;
}

std::unique_ptr<FormatOutput> MakeFormatOutput(const CommandLine& command, OutputBuffer& out,
                                               const RouteExtent& extent);

}  // namespace rumbalis::cli
