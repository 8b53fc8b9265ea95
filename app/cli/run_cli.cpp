/*
 * Runs the command from arguments to exit status. RunCli parses, then either prints the help or
 * lets Calculate send the results to one of two receivers that share a single OutputBuffer. Errors
 * become a message on `err_fd` and a status.
 */
#include "run_cli.h"

#include <unistd.h>

#include <string>
#include <string_view>

#include "command_line.h"
#include "core/calculate_segment.h"
#include "core/error_message.h"
#include "core/float_environment.h"
#include "core/math_error.h"
#include "json_output.h"
#include "lines_output.h"
#include "output_buffer.h"

namespace rumbalis::cli {
namespace {

// These values are also listed in kHelp, so change both together.
constexpr int kExitCalculationError = 1;
constexpr int kExitUsage = 2;
constexpr int kExitOutputError = 3;

void WriteText(int fd, std::string_view text) {
  // A text of up to 4096 bytes goes out when `out` is destroyed, where write errors are dropped.
  OutputBuffer out(fd, 4096);
  out.Append(text);
}

SegmentTexts TextsOf(const CommandLine& command) {
  const auto& f = command.fields;
  return {f[0], f[1], f[2], f[3], f.size() > 4 ? std::string_view(f[4]) : std::string_view()};
}

int Calculate(const CommandLine& command, OutputBuffer& out, int err_fd) {
  LinesOutput lines(out, command.summary, command.crlf);
  JsonOutput json(out);
  const bool as_json = command.format == OutputFormat::kJson;
  // The cast gives both branches a common type. The unused JsonOutput writes nothing.
  SegmentOutput& output = as_json ? static_cast<SegmentOutput&>(json) : lines;
  try {
    CalculateSegment(TextsOf(command), output);
  } catch (const EMathError& error) {
    // Closes the JSON object before the flush, so even a failed run prints a complete one.
    if (as_json) json.Finish(error.what());
    out.Flush();  // what was made before the error stays, ahead of the message
    WriteText(err_fd, WithFullStop(error.what()) + "\n");
    return kExitCalculationError;
  }
  if (as_json) json.Finish();
  // A write error must surface here as OutputError; the buffer's destructor would drop it and the
  // status would be 0.
  out.Flush();
  return 0;
}

}  // namespace

int RunCli(std::span<const char* const> arguments, int out_fd, int err_fd) {
  PutFloatingPointEnvironmentInForce();
  try {
    const CommandLine command = ParseCommandLine(arguments);
    OutputBuffer out(out_fd);
    if (command.help) {
      out.Append(kHelp);
      out.Flush();
      return 0;
    }
    return Calculate(command, out, err_fd);
  } catch (const UsageError& error) {
    WriteText(err_fd, std::string("rumbalis-cli: ") + error.what() + "\n" + kUsage);
    return kExitUsage;
  } catch (const OutputError& error) {
    WriteText(err_fd, std::string("rumbalis-cli: ") + error.what() + "\n");
    return kExitOutputError;
  }
}

}  // namespace rumbalis::cli
