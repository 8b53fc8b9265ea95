// A SegmentOutput that records every call, in order, as "Name" or "Name: text".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/segment/segment_output.h"

namespace rumbalis::testing_support {

class RecordingOutput : public SegmentOutput {
 public:
  void ClearCodeList() override { Calls.emplace_back("ClearCodeList"); }
  void ShowDistance(std::string_view text) override { Record("ShowDistance", text); }
  void ShowMarkerCount(std::string_view text) override { Record("ShowMarkerCount", text); }
  void ShowDirection(std::string_view text) override { Record("ShowDirection", text); }
  void AddCodeLine(std::string_view line) override {
    Record("AddCodeLine", line);
    Lines.emplace_back(line);
  }

  std::vector<std::string> Calls;  // every call
  std::vector<std::string> Lines;  // the AddCodeLine texts alone

 private:
  void Record(std::string_view name, std::string_view text) {
    Calls.push_back(std::string(name) + ": " + std::string(text));
  }
};

}  // namespace rumbalis::testing_support
