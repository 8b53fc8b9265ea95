// The receiver of one segment calculation's results, in the order they are made.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/segment/prepared_text.h"

namespace rumbalis {

// What a receiver makes of a run of consecutive marker lines, made away from the receiver.
struct PreparedCodeLines {
  PreparedText text;           // the receiver's own form of the lines, back to back
  std::uint32_t left_out = 0;  // lines that have no place in that form
};

// A marker line with its pieces marked, so that a receiver need not take it apart again.
struct CodeLine {
  std::string_view text;   // the whole line
  std::string_view lon;    // the longitude text, as the line has it
  std::string_view lat;    // the latitude text, as the line has it
  std::string_view index;  // the digits of the marker index
  // Both coordinate texts are surely plain decimals, [-]DIGITS.DIGITS; false: they may not be.
  bool plain_coordinates = false;
};

// Turns marker lines into a receiver's own form on any thread, while the receiver goes on
// taking other lines: it reads only what stays fixed during a run.
class CodeLinePreparer {
 public:
  virtual ~CodeLinePreparer() = default;
  virtual void Prepare(const CodeLine& line, PreparedCodeLines& block) const = 0;
};

class SegmentOutput {
 public:
  virtual ~SegmentOutput() = default;

  // Within one run the calls come in this order: ClearCodeList, ShowDistance, ShowMarkerCount,
  // ShowDirection, then AddCodeLine once per marker line, index 1 first. Each call is made as
  // soon as its value exists, so a run that stops at an error leaves the earlier calls in effect.
  virtual void ClearCodeList() = 0;
  virtual void ShowDistance(std::string_view text) = 0;     // kilometres, e.g. "   1.4"
  virtual void ShowMarkerCount(std::string_view text) = 0;  // e.g. "     4"
  virtual void ShowDirection(std::string_view text) = 0;    // degrees from north, e.g. "45.0"
  // `line` is valid only during the call.
  virtual void AddCodeLine(std::string_view line) = 0;

  // A receiver with a preparer has a long list prepared by two threads, and gets it as one
  // AddPreparedCodeLines call per block of lines instead of one AddCodeLine per line: in index
  // order, one call at a time, but from either thread, each call seeing everything the calls
  // before it did. A receiver without one gets every line by AddCodeLine, from one thread.
  virtual const CodeLinePreparer* Preparer() const { return nullptr; }
  virtual void AddPreparedCodeLines(const PreparedCodeLines& block) { static_cast<void>(block); }
};

}  // namespace rumbalis
