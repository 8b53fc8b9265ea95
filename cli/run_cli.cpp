#include "cli/run_cli.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "cli/formats/make_format_output.h"
#include "cli/line_reader.h"
#include "cli/output_buffer.h"
#include "cli/route_source.h"
#include "cli/run_route.h"
#include "cli/run_segment.h"
#include "core/arithmetic/float_environment.h"
#include "core/segment/calculate_segment.h"

namespace rumbalis::cli {
namespace {

constexpr int kExitCalculationError = 1;
constexpr int kExitUsage = 2;
constexpr int kExitOutputError = 3;

SegmentTexts TextsOf(const CommandLine& command) {
  const auto& f = command.fields;
  return {f[0], f[1], f[2], f[3], f.size() > 4 ? std::string_view(f[4]) : std::string_view()};
}

void WarnAboutLeftOut(const FormatOutput& output, OutputFormat format, int err_fd) {
  if (output.LeftOut() == 0) return;
  WriteMessage(err_fd, "rumbalis-cli: warning: " + std::to_string(output.LeftOut()) +
                           " marker(s) left out of the " + std::string(NameOf(format)) +
                           " output: their coordinates have no valid form there (exponent "
                           "form, infinite, or outside the format's range)\n");
}

int Calculate(const CommandLine& command, OutputBuffer& out, int err_fd) {
  // The route is checked whole before anything is written.
  std::optional<RouteSource> route;
  if (command.route) route.emplace(command.fields.empty() ? "" : command.fields[0]);
  const std::unique_ptr<FormatOutput> output = MakeFormatOutput(command, out);
  output->BeginDocument();
  const bool succeeded = route ? RunRoute(route->Descriptor(), *output, out, err_fd)
                               : RunSegment(TextsOf(command), *output, out, err_fd);
  output->EndDocument();
  out.Flush();
  WarnAboutLeftOut(*output, command.format, err_fd);
  return succeeded ? 0 : kExitCalculationError;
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
    WriteMessage(err_fd, std::string("rumbalis-cli: ") + error.what() + "\n" + kUsage);
    return kExitUsage;
  } catch (const InputError& error) {
    WriteMessage(err_fd, std::string("rumbalis-cli: ") + error.what() + "\n");
    return kExitUsage;
  } catch (const OutputError& error) {
    WriteMessage(err_fd, std::string("rumbalis-cli: ") + error.what() + "\n");
    return kExitOutputError;
  }
}

}  // namespace rumbalis::cli
