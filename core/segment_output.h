// The receiver of one segment calculation's results, in the order they are made.
#pragma once

#include <string_view>

namespace rumbalis {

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
};

}  // namespace rumbalis
