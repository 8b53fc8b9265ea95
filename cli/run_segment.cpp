/*
 * Runs one segment's calculation into a FormatOutput and turns a floating-point error into a
 * message and a false result, so that a caller can go on with its next segment.
 */
#include "cli/run_segment.h"

#include <string>

#include "cli/cli_errors.h"
#include "core/arithmetic/math_error.h"
#include "window/error_text.h"

namespace rumbalis::cli {

bool RunSegment(const SegmentTexts& texts, FormatOutput& output, OutputBuffer& out, int err_fd,
                std::string_view error_prefix) {
  output.BeginSegment(texts.MarkerName);
  try {
    CalculateSegment(texts, output);
  } catch (const EMathError& error) {
    // The segment is closed on this path too, keeping BeginSegment and EndSegment paired.
    output.EndSegment(error.what());
    const std::string message =
        std::string(error_prefix) + window::WithFullStop(error.what()) + "\n";
    try {
      out.Flush();  // what was made before the error comes ahead of the message
    } catch (const OutputError&) {
      WriteMessage(err_fd, message);  // an output that fails does not hide the error
      // Rethrows the OutputError, not the calculation's error, so a failed write ends the run.
      throw;
    }
    WriteMessage(err_fd, message);
    return false;
  }
  output.EndSegment();
  return true;
}

bool RunLoneSegment(const SegmentTexts& texts, FormatOutput& output, OutputBuffer& out,
                    int err_fd) {
  output.BeginChain();
  output.ShowWaypoint({texts.StartLon, texts.StartLat, {}});
  output.ShowWaypoint({texts.ArrivalLon, texts.ArrivalLat, {}});
  const bool succeeded = RunSegment(texts, output, out, err_fd);
  // Also reached after a calculation error, since RunSegment returns false instead of throwing.
  output.EndChain();
  return succeeded;
}

}  // namespace rumbalis::cli
