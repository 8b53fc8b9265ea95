/*
 * Turns the program's arguments into a CommandLine and holds the two texts that explain its use.
 * ParseCommandLine makes one pass that sorts each argument into an option or a field, then checks
 * the result as a whole. RunCli prints kHelp when help is set, and adds kUsage to the message when
 * a UsageError is thrown.
 */
#include "command_line.h"

#include <string_view>

namespace rumbalis::cli {

const char kUsage[] =
    "Usage: rumbalis-cli [--summary] [--crlf] [--json] [--] START_LON START_LAT ARRIVAL_LON "
    "ARRIVAL_LAT [NAME]\n"
    "       rumbalis-cli --help\n";

// A hex escape takes in every hex digit that follows it. In "\xC3\xB3n" and "\xC3\xA1s" the
// letters n and s end it, but a letter from a to f there would need a new string literal.
const char kHelp[] =
    "rumbalis-cli computes the intermediate markers of a straight segment, exactly as the\n"
    "Rumbalis window does: four markers per whole kilometre, one line per intermediate marker.\n"
    "\n"
    "Usage: rumbalis-cli [OPTION]... START_LON START_LAT ARRIVAL_LON ARRIVAL_LAT [NAME]\n"
    "\n"
    "The coordinates are longitudes and latitudes in decimal degrees (west and south\n"
    "negative). Each argument is taken as the window takes the text of its field: as it\n"
    "stands, unchecked, empty allowed. A text that is not a well-formed number counts as\n"
    "the window counts it (\"12,5\" is 12, an empty text 0). NAME, the marker base name, may\n"
    "be empty or left out.\n"
    "\n"
    "Only the options below are options: any other argument, even one that starts with \"-\"\n"
    "(such as -58.5), is a coordinate or the name. \"--\" ends the options, so that a name\n"
    "such as --json can follow it.\n"
    "\n"
    "Options:\n"
    "  --summary   first print the three results, as the window shows them:\n"
    "                Distancia recta: DISTANCE Kmtrs\n"
    "                Cantidad de Marcadores: COUNT\n"
    "                Direcci\xC3\xB3n del Comp\xC3\xA1s: DIRECTION\n"
    "  --crlf      end every line with a carriage return and a line feed, as the window's\n"
    "              clipboard has them (default: a line feed)\n"
    "  --json      print one JSON object instead:\n"
    "                {\"distance\": TEXT, \"count\": TEXT, \"direction\": TEXT, "
    "\"lines\": [TEXT, ...]}\n"
    "              with the texts exactly as made, blanks kept. A text that a failing run\n"
    "              did not reach is absent, and \"error\" holds the error message. Bytes that\n"
    "              are not UTF-8 are written as U+FFFD.\n"
    "  --help      print this help and exit\n"
    "\n"
    "Output: the marker lines on standard output, in order, as they are made, such as\n"
    "  Marker ( -58.49750 -34.59875 Hito1 2 )\n"
    "\n"
    "Exit status:\n"
    "  0  success\n"
    "  1  a floating-point error (its message and a full stop go to standard error; what\n"
    "     was already printed stays)\n"
    "  2  wrong usage\n"
    "  3  the output could not be written\n"
    "\n"
    "Example:\n"
    "  rumbalis-cli --summary -- -58.5 -34.6 -58.49 -34.595 Hito\n";

// Options may stand before, between or after the fields until "--" is met. For example, "--summary
// -- -58.5 -34.6 -58.49 -34.595 Hito" sets summary and leaves five fields.
CommandLine ParseCommandLine(std::span<const char* const> arguments) {
  CommandLine command;
  bool options_ended = false;
  for (const char* argument : arguments) {
    const std::string_view text(argument);
    if (!options_ended) {
      if (text == "--") {
        // Only the first "--" is dropped; a second one is kept as a field.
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
    }
    // An unknown option such as "--foo" also lands here and counts as a field. An empty argument
    // is kept, so the later ones hold their positions.
    command.fields.emplace_back(text);
  }
  // Help wins over the checks below, so "--help" works with no coordinates or with options that
  // clash.
  if (command.help) return command;
  // The JSON object already carries the three results that the summary would print.
  if (command.summary && command.format == OutputFormat::kJson) {
    throw UsageError("--summary and --json do not go together");
  }
  // TextsOf indexes the first four fields without a check and relies on this one.
  if (command.fields.size() < 4 || command.fields.size() > 5) {
    throw UsageError("expected START_LON START_LAT ARRIVAL_LON ARRIVAL_LAT [NAME], got " +
                     std::to_string(command.fields.size()) + " argument(s)");
  }
  return command;
}

}  // namespace rumbalis::cli
