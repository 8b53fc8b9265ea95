// What rumbalis-cli was asked to do. Only the documented options are options; every other
// argument, including one that starts with "-" (a west longitude, say), is a text for a field.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rumbalis::cli {

enum class OutputFormat { kLines, kJson, kCsv, kGpx, kGeoJson, kKml, kSvg };

// The format called `name` on the command line ("lines", "json", "csv", "gpx", "geojson",
// "kml", "svg").
std::optional<OutputFormat> FormatNamed(std::string_view name);
std::string_view NameOf(OutputFormat format);

struct CommandLine {
  bool Help = false;
  bool Summary = false;
  bool Crlf = false;
  bool Route = false;
  OutputFormat Format = OutputFormat::kLines;
  // A segment: START_LON START_LAT ARRIVAL_LON ARRIVAL_LAT [NAME], exactly as given.
  // A route: nothing or the route file ("-" or nothing: standard input).
  std::vector<std::string> Fields;
};

// Reads the arguments after the program name. Raises UsageError for a wrong combination or
// number of arguments.
CommandLine ParseCommandLine(std::span<const char* const> arguments);

extern const char kUsage[];  // the short usage lines
extern const char kHelp[];   // the whole --help text

}  // namespace rumbalis::cli
