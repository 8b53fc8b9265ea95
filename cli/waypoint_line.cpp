/*
 * Splits one route line without copying: each helper consumes the front of the caller's view, so
 * fields come out in order and stay valid only while the text behind `line` lives.
 */
#include "cli/waypoint_line.h"

namespace rumbalis::cli {
namespace {

constexpr std::string_view kBlanks = " \t";

void SkipBlanks(std::string_view& text) {
  // All-blank text makes the search return npos; the min turns that into removing the whole view.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
}

std::string_view TakeField(std::string_view& text) {
  const std::string_view field = text.substr(0, text.find_first_of(kBlanks));
  text.remove_prefix(field.size());
  SkipBlanks(text);
  return field;
}

}  // namespace

WaypointLine ReadWaypointLine(std::string_view line) {
  WaypointLine result;
  SkipBlanks(line);
  if (line.empty() || line.front() == '#') return result;
  result.Lon = TakeField(line);
  if (line.empty()) {
    result.Kind = WaypointLine::LineKind::kTooFewFields;
    return result;
  }
  result.Lat = TakeField(line);
  result.Name = line;
  result.Kind = WaypointLine::LineKind::kWaypoint;
  return result;
}

}  // namespace rumbalis::cli
