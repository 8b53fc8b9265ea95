/*
 * Turns the program's arguments into a CommandLine. ParseCommandLine walks them once, setting
 * flags for the options it knows and keeping other texts as fields, and only then are the flags
 * and the number of fields checked against each other. One table ties format names to enum values
 * in both directions.
 */
#include "cli/command_line.h"

#include <array>
#include <utility>

#include "cli/cli_errors.h"

namespace rumbalis::cli {
namespace {

// A new OutputFormat needs a row here: without it, FormatNamed does not know the name and NameOf
// returns an empty view. The list in FormatFromArgument's message is written by hand.
constexpr std::array<std::pair<std::string_view, OutputFormat>, 7> kFormatNames = {{
    {"lines", OutputFormat::kLines},
    {"json", OutputFormat::kJson},
    {"csv", OutputFormat::kCsv},
    {"gpx", OutputFormat::kGpx},
    {"geojson", OutputFormat::kGeoJson},
    {"kml", OutputFormat::kKml},
    {"svg", OutputFormat::kSvg},
}};

constexpr std::string_view kFormatOption = "--format";

OutputFormat FormatFromArgument(std::string_view name) {
  if (const auto format = FormatNamed(name)) return *format;
  throw UsageError("unknown format \"" + std::string(name) +
                   "\" (lines, json, csv, gpx, geojson, kml or svg)");
}

// The combinations that make no sense are refused rather than silently ignored.
void CheckCombination(const CommandLine& command) {
  if (command.Summary && command.Format != OutputFormat::kLines) {
    throw UsageError("--summary goes only with the lines format (json holds the texts itself)");
  }
  if (command.Crlf && command.Format != OutputFormat::kLines &&
      command.Format != OutputFormat::kCsv) {
    throw UsageError("--crlf goes only with the lines and csv formats");
  }
  const std::size_t count = command.Fields.size();
  if (command.Route) {
    if (count > 1) throw UsageError("--route takes at most one FILE");
  } else if (count < 4 || count > 5) {
    throw UsageError("expected START_LON START_LAT ARRIVAL_LON ARRIVAL_LAT [NAME], got " +
                     std::to_string(count) + " argument(s)");
  }
}

}  // namespace

std::optional<OutputFormat> FormatNamed(std::string_view name) {
  for (const auto& [format_name, format] : kFormatNames) {
    if (name == format_name) return format;
  }
  return std::nullopt;
}

std::string_view NameOf(OutputFormat format) {
  for (const auto& [format_name, named] : kFormatNames) {
    if (named == format) return format_name;
  }
  return {};
}

// The first "--" ends the options and is dropped; what follows is a field, even a second "--". An
// unknown option also becomes a field and so adds to the count that CheckCombination tests. When a
// format is given twice, the last one wins.
CommandLine ParseCommandLine(std::span<const char* const> arguments) {
  CommandLine command;
  bool options_ended = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view text(arguments[i]);
    if (!options_ended) {
      if (text == "--") {
        options_ended = true;
        continue;
      }
      if (text == "--help") {
        command.Help = true;
        continue;
      }
      if (text == "--summary") {
        command.Summary = true;
        continue;
      }
      if (text == "--crlf") {
        command.Crlf = true;
        continue;
      }
      if (text == "--json") {
        command.Format = OutputFormat::kJson;
        continue;
      }
      if (text == "--route") {
        command.Route = true;
        continue;
      }
      if (text == kFormatOption) {
        if (++i == arguments.size()) throw UsageError("--format needs a format name");
        command.Format = FormatFromArgument(arguments[i]);
        continue;
      }
      if (text.starts_with("--format=")) {
        // The one added to the size skips the equals sign: "--format=csv" leaves "csv". An empty
        // name matches no row and is refused.
        command.Format = FormatFromArgument(text.substr(kFormatOption.size() + 1));
        continue;
      }
    }
    command.Fields.emplace_back(text);
  }
  // With --help, missing fields do not matter; an unknown format has already raised UsageError
  // above.
  if (!command.Help) CheckCombination(command);
  return command;
}

}  // namespace rumbalis::cli
