#pragma once

#include <memory>

#include "cli/command_line.h"
#include "cli/formats/format_output.h"
#include "cli/output_buffer.h"

namespace rumbalis::cli {

// The writer of the format the command asks for, writing to `out`.
std::unique_ptr<FormatOutput> MakeFormatOutput(const CommandLine& command, OutputBuffer& out);

}  // namespace rumbalis::cli
