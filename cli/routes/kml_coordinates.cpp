/*
 * Turns KML coordinate text into longitude and latitude views and raises RouteFileError for a text
 * of the wrong shape. KmlTuples::Add gathers the current tuple in tuple_ across pieces, and
 * EndTuple checks it and hands it to the receiver. The last tuple has nothing after it to close
 * it, so End must follow the final Add. GxCoordPosition keeps no state and needs its whole text at
 * once.
 */
#include "cli/routes/kml_coordinates.h"

#include "cli/routes/decimal_coordinate.h"
#include "cli/routes/text_form.h"

namespace rumbalis::cli {

void KmlTuples::Add(std::string_view text, std::uint64_t line) {
  // Runs between blanks are taken whole rather than a character at a time.
  while (!text.empty()) {
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    if (end > 0) {
      // In "-58.5, -34.6 1,2" the run "-34.6" joins the tuple, which ends with a comma; "1,2"
      // comes after a blank with no comma beside it, so "-58.5,-34.6" ends first. A number split
      // between two pieces has no blank before its second half and is joined.
      if (after_blank_ && !tuple_.ends_with(',') && text[0] != ',') EndTuple();
      if (tuple_.empty()) tuple_line_ = line;
      tuple_.append(text.substr(0, end));
      after_blank_ = false;
    }
    for (; end < text.size() && IsBlank(text[end]); ++end) {
      if (text[end] == '\n') ++line;
      after_blank_ = !tuple_.empty();
    }
    text.remove_prefix(end);
  }
}

void KmlTuples::End() {
  EndTuple();
}

void KmlTuples::EndTuple() {
  after_blank_ = false;
  if (tuple_.empty()) return;
  const FilePosition at{tuple_line_, 0};
  const std::size_t first = tuple_.find(',');
  const std::size_t second = first == std::string::npos ? first : tuple_.find(',', first + 1);
  if (first == std::string::npos ||
      (second != std::string::npos && tuple_.find(',', second + 1) != std::string::npos)) {
    throw RouteFileError(at, "a coordinate tuple is lon,lat or lon,lat,alt, not " + Quoted(tuple_));
  }
  const std::string_view tuple(tuple_);
  const std::string_view lon = DecimalCoordinate(tuple.substr(0, first), at, "a tuple's longitude");
  // Without an altitude `second` is npos and the count is far too large, which substr cuts to the
  // end of the tuple.
  const std::string_view lat =
      DecimalCoordinate(tuple.substr(first + 1, second - first - 1), at, "a tuple's latitude");
  if (second != std::string::npos) {
    DecimalCoordinate(tuple.substr(second + 1), at, "a tuple's altitude");
  }
  // The views point into tuple_, so it is cleared after the call, and a receiver must copy what it
  // keeps.
  receiver_.Tuple({lon, lat, tuple_line_});
  tuple_.clear();
}

KmlPosition GxCoordPosition(std::string_view text, FilePosition at) {
  std::string_view parts[3];
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (IsBlank(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    // A fourth part stops the scan before it would be written past the array; the count of 4 then
    // fails the check below.
    if (count == 3) {
      count = 4;
      break;
    }
    parts[count++] = text.substr(i, end - i);
    i = end;
  }
  if (count < 2 || count > 3) {
    throw RouteFileError(at, "a gx:coord is \"lon lat alt\", not " + Quoted(text));
  }
  const std::string_view lon = DecimalCoordinate(parts[0], at, "a gx:coord's longitude");
  const std::string_view lat = DecimalCoordinate(parts[1], at, "a gx:coord's latitude");
  if (count == 3) DecimalCoordinate(parts[2], at, "a gx:coord's altitude");
  return {lon, lat, at.Line};
}

}  // namespace rumbalis::cli
