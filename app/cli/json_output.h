// One JSON object per segment, written as the results are made so that the lines stream:
//   {"distance":TEXT,"count":TEXT,"direction":TEXT,"lines":[TEXT,...]}
// A text that a failing run did not reach is absent, and "error" then holds the message.
#pragma once

#include <string_view>

#include "core/segment_output.h"
#include "output_buffer.h"

namespace rumbalis::cli {

class JsonOutput : public SegmentOutput {
 public:
  explicit JsonOutput(OutputBuffer& out) : out_(out) {}

  void ClearCodeList() override {}
  void ShowDistance(std::string_view text) override { Member("distance", text); }
  void ShowMarkerCount(std::string_view text) override { Member("count", text); }
  void ShowDirection(std::string_view text) override { Member("direction", text); }
  void AddCodeLine(std::string_view line) override;

  // Closes the object after a run that ended normally, or after one that failed with
  // `error` (the message without a full stop). Ends the line.
  void Finish();
  void Finish(std::string_view error);

 private:
  void Key(std::string_view key);
  void Member(std::string_view key, std::string_view text);
  void String(std::string_view text);
  void OpenLines();
  void CloseLines();

  OutputBuffer& out_;
  bool object_open_ = false;
  bool lines_open_ = false;
  bool first_line_ = true;
};

}  // namespace rumbalis::cli
