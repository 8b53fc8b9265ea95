/*
 * Turns the command's format into the one writer that serves the run, handing on only the options
 * that writer takes, such as line ends or whether the waypoints are a route's.
 */
#include "cli/formats/make_format_output.h"

#include "cli/formats/csv_output.h"
#include "cli/formats/geojson_output.h"
#include "cli/formats/gpx_output.h"
#include "cli/formats/json_output.h"
#include "cli/formats/kml_output.h"
#include "cli/formats/lines_output.h"
#include "cli/formats/svg_output.h"
#include "core/segment/segment_values.h"

namespace rumbalis::cli {

std::unique_ptr<FormatOutput> MakeFormatOutput(const CommandLine& command, OutputBuffer& out,
                                               const RouteExtent& extent) {
  switch (command.Format) {
    case OutputFormat::kJson:
      return std::make_unique<JsonOutput>(out);
    case OutputFormat::kCsv:
      return std::make_unique<CsvOutput>(out, command.Crlf);
    case OutputFormat::kGpx:
      return std::make_unique<GpxOutput>(out, command.Route);
    case OutputFormat::kGeoJson:
      return std::make_unique<GeoJsonOutput>(out);
    case OutputFormat::kKml:
      return std::make_unique<KmlOutput>(out, command.Route);
    case OutputFormat::kSvg:
      // The only writer given the extent, which must already be gathered when this is called.
      return std::make_unique<SvgOutput>(out, extent, command.Route, WorkingValues());
    // Leaves the switch for the return below it, so that every path gives a writer.
    case OutputFormat::kLines:
      break;
  }
  return std::make_unique<LinesOutput>(out, command.Summary, command.Crlf);
}

}  // namespace rumbalis::cli
