// A SegmentOutput that records every call, in order, as "Name" or "Name: text", and checks
// that the marker Lines were announced, with their count and first length, before the first.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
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
  void ExpectCodeLines(std::uint32_t count, std::size_t first_line_length) override {
    EXPECT_FALSE(AnnouncedLines.has_value()) << "the Lines are announced once";
    AnnouncedLines = count;
    AnnouncedLength = first_line_length;
  }
  void AddCodeLine(const CodeLine& line) override {
    if (Lines.empty()) {
      EXPECT_TRUE(AnnouncedLines.has_value()) << "the Lines are announced before the first";
      EXPECT_EQ(line.Text.size(), AnnouncedLength);
    }
    Record("AddCodeLine", line.Text);
    Lines.emplace_back(line.Text);
  }

  std::vector<std::string> Calls;  // every call but the announcement
  std::vector<std::string> Lines;  // the AddCodeLine texts alone
  std::optional<std::uint32_t> AnnouncedLines;
  std::size_t AnnouncedLength = 0;

 private:
  void Record(std::string_view name, std::string_view text) {
    Calls.push_back(std::string(name) + ": " + std::string(text));
  }
};

}  // namespace rumbalis::testing_support
