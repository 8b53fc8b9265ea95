#include "cli/command_line.h"

#include <array>
#include <utility>

namespace rumbalis::cli {
namespace {

constexpr std::array<std::pair<std::string_view, OutputFormat>, 5> kFormatNames = {{
    {"lines", OutputFormat::kLines},
    {"json", OutputFormat::kJson},
    {"csv", OutputFormat::kCsv},
    {"gpx", OutputFormat::kGpx},
    {"geojson", OutputFormat::kGeoJson},
}};

constexpr std::string_view kFormatOption = "--format";

OutputFormat FormatFromArgument(std::string_view name) {
  if (const auto format = FormatNamed(name)) return *format;
  throw UsageError("unknown format \"" + std::string(name) +
                   "\" (lines, json, csv, gpx or geojson)");
}

// The combinations that make no sense are refused rather than silently ignored.
void CheckCombination(const CommandLine& command) {
  if (command.summary && command.format != OutputFormat::kLines) {
    throw UsageError("--summary goes only with the lines format (json holds the texts itself)");
  }
  if (command.crlf && command.format != OutputFormat::kLines &&
      command.format != OutputFormat::kCsv) {
    throw UsageError("--crlf goes only with the lines and csv formats");
  }
  const std::size_t count = command.fields.size();
  if (command.route) {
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
        command.help = true;
        continue;
      }
      if (text == "--summary") {
        command.summary = true;
        continue;
      }
      if (text == "--crlf") {
        command.crlf = true;
        continue;
      }
      if (text == "--json") {
        command.format = OutputFormat::kJson;
        continue;
      }
      if (text == "--route") {
        command.route = true;
        continue;
      }
      if (text == kFormatOption) {
        if (++i == arguments.size()) throw UsageError("--format needs a format name");
        command.format = FormatFromArgument(arguments[i]);
        continue;
      }
      if (text.starts_with("--format=")) {
        command.format = FormatFromArgument(text.substr(kFormatOption.size() + 1));
        continue;
      }
    }
    command.fields.emplace_back(text);
  }
  if (!command.help) CheckCombination(command);
  return command;
}

}  // namespace rumbalis::cli
