// The receiver of one segment calculation's results, in the order they are made.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rumbalis {

// A marker line with its pieces marked, as it is made:  Marker ( LON LAT NAMEh 2 )
// A receiver takes the pieces it needs and never takes the line apart again.
struct CodeLine {
  std::string_view Text;   // the whole line
  std::string_view Lon;    // the longitude text, degrees with 5 decimals
  std::string_view Lat;    // the latitude text, degrees with 5 decimals
  std::string_view Name;   // the marker base name, exactly as typed
  std::string_view Index;  // the digits of the marker index, which follow the name
  double MarkerLon;        // the longitude as stored, from which Lon is made
  double MarkerLat;        // the latitude as stored, from which Lat is made
  // Both coordinate texts are plain decimals, [-]DIGITS.DIGITS with no superfluous leading
  // zero, as every map format takes a number; false when either is in exponent form or
  // infinite.
  bool PlainCoordinates;
};

class SegmentOutput {
 public:
  virtual ~SegmentOutput() = default;

  // Within one run the calls come in this order: ClearCodeList, ShowDistance, ShowMarkerCount,
  // ShowDirection, then, when there are marker lines, ExpectCodeLines once and AddCodeLine
  // once per line, index 1 first. Each call is made as soon as its value exists, so a run that
  // stops at an error leaves the earlier calls in effect. ClearCodeList comes once the four
  // coordinate texts are read into the working values, and only then.
  virtual void ClearCodeList() = 0;
  virtual void ShowDistance(std::string_view text) = 0;     // kilometres, e.g. "   1.4"
  virtual void ShowMarkerCount(std::string_view text) = 0;  // e.g. "     4"
  virtual void ShowDirection(std::string_view text) = 0;    // degrees from north, e.g. "45.0"
  // `count` lines follow, the first `first_line_length` bytes long: a receiver can make room
  // for them, or refuse a list too long for it by raising, before any line is made.
  virtual void ExpectCodeLines(std::uint32_t count, std::size_t first_line_length) {
    static_cast<void>(count);
    static_cast<void>(first_line_length);
  }
  // `line` and its pieces are valid only during the call.
  virtual void AddCodeLine(const CodeLine& line) = 0;
};

}  // namespace rumbalis
