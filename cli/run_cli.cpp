/*
 * Turns the program's arguments into output on one descriptor, messages on another and an exit
 * status. RunCli sets the floating-point environment and maps exceptions to statuses; inside it,
 * Run parses the arguments and either prints the help or hands over to Calculate, which takes one
 * segment or a whole route through the same FormatOutput.
 */
#include "cli/run_cli.h"

#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "cli/cli_errors.h"
#include "cli/command_line.h"
#include "cli/formats/make_format_output.h"
#include "cli/formats/route_extent.h"
#include "cli/output_buffer.h"
#include "cli/route_source.h"
#include "cli/run_segment.h"
#include "core/arithmetic/float_environment.h"
#include "core/segment/calculate_segment.h"

namespace rumbalis::cli {
namespace {

// Needs at least four fields, so it is called only when the command has no route; a missing fifth
// field becomes an empty text.
SegmentTexts TextsOf(const CommandLine& command) {
  const auto& f = command.Fields;
  return {f[0], f[1], f[2], f[3], f.size() > 4 ? std::string_view(f[4]) : std::string_view()};
}

// `what` continues the sentence after the number, and a count of 0 writes nothing.
void Warn(int err_fd, std::uint64_t count, std::string_view what) {
  if (count > 0)
    WriteMessage(
        err_fd, "rumbalis-cli: warning: " + std::to_string(count) + " " + std::string(what) + "\n");
}

RouteExtent ExtentOf(const SegmentTexts& texts) {
  RouteExtent extent;
  extent.Add(texts.StartLon, texts.StartLat);
  extent.Add(texts.ArrivalLon, texts.ArrivalLat);
  return extent;
}

int Calculate(const CommandLine& command, OutputBuffer& out, int err_fd) {
  // The route is checked whole before anything is written.
  // Only a picture needs the run's extent, which reads the coordinates ahead of the
  // calculation.
  const bool needs_extent = NeedsExtent(command.Format);
  std::optional<RouteSource> route;
  if (command.Route) route.emplace(command.Fields.empty() ? "" : command.Fields[0], needs_extent);
  RouteExtent extent;
  // Formats that do not need an extent get the default one.
  if (needs_extent) extent = route ? route->Extent() : ExtentOf(TextsOf(command));
  const std::unique_ptr<FormatOutput> output = MakeFormatOutput(command, out, extent);
  output->BeginDocument();
  if (route) {
    Warn(err_fd, route->SkippedGeometries(),
         "of the route file's geometries skipped (polygons and others): only lines and points make "
         "a route");
    Warn(err_fd, route->SkippedLinks(),
         "NetworkLink(s) of the route file not followed: only the files inside a KMZ are read, "
         "never one elsewhere or on the network");
  }
  // A failed calculation does not stop here: the document is still ended and flushed, and only the
  // exit status tells.
  const bool succeeded = route ? route->Run(*output, out, err_fd)
                               : RunLoneSegment(TextsOf(command), *output, out, err_fd);
  output->EndDocument();
  // Flushed before the warnings so that they follow the output. If the flush throws, they are not
  // written and the status is that of an output error.
  out.Flush();
  const std::string format(NameOf(command.Format));
  Warn(err_fd, output->LeftOut(),
       "marker(s) left out of the " + format +
           " output: their coordinates have no valid form there (exponent form, infinite, or "
           "outside the format's range)");
  Warn(err_fd, output->WaypointsLeftOut(),
       "waypoint(s) left out of the " + format +
           " route, with the segments to and from them: their coordinate texts have no valid "
           "form there");
  // Markers or waypoints left out bring warnings but do not change the status.
  return succeeded ? kExitSuccess : kExitCalculationError;
}

int Run(std::span<const char* const> arguments, int out_fd, int err_fd) {
  const CommandLine command = ParseCommandLine(arguments);
  OutputBuffer out(out_fd);
  if (command.Help) {
    out.Append(kHelp);
    out.Flush();
    return kExitSuccess;
  }
  return Calculate(command, out, err_fd);
}

}  // namespace

int RunCli(std::span<const char* const> arguments, int out_fd, int err_fd) {
  // Comes first so that all the arithmetic below runs under it.
  PutFloatingPointEnvironmentInForce();
  try {
    return Run(arguments, out_fd, err_fd);
  } catch (const UsageError& error) {
    WriteMessage(err_fd, std::string("rumbalis-cli: ") + error.what() + "\n" + kUsage);
    return kExitUsage;
  } catch (const InputError& error) {
    // Shares its status with a usage error, but the usage text would not help with a bad input
    // file.
    WriteMessage(err_fd, std::string("rumbalis-cli: ") + error.what() + "\n");
    return kExitUsage;
  } catch (const OutputError& error) {
    WriteMessage(err_fd, std::string("rumbalis-cli: ") + error.what() + "\n");
    // std::bad_alloc has to be caught ahead of std::exception, its base, or the message would be
    // built with memory that may be lacking.
    return kExitOutputError;
  } catch (const std::bad_alloc&) {
    // What was made before stays written; the message itself needs no memory.
    WriteMessage(err_fd, "rumbalis-cli: out of memory\n");
    return kExitInternalError;
  } catch (const std::exception& error) {
    WriteMessage(err_fd, std::string("rumbalis-cli: internal error: ") + error.what() + "\n");
    return kExitInternalError;
  } catch (...) {
    WriteMessage(err_fd, "rumbalis-cli: internal error\n");
    return kExitInternalError;
  }
}

}  // namespace rumbalis::cli
