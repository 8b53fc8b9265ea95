// One JSON object per segment, on a line of its own (JSON Lines for a route), written as the
// results are made so that the lines stream:
//   {"distance":TEXT,"count":TEXT,"direction":TEXT,"lines":[TEXT,...]}
// A text that a failing run did not reach is absent, and "error" then holds the message.
#pragma once

#include <string>
#include <string_view>

#include "cli/formats/format_output.h"
#include "cli/output_buffer.h"
#include "core/segment/code_line_blocks.h"

namespace rumbalis::cli {

class JsonOutput : public FormatOutput, public CodeLineBlocks {
 public:
  explicit JsonOutput(OutputBuffer& out) : out_(out) {}

  void BeginSegment(std::string_view marker_name) override;
  void ShowDistance(std::string_view text) override { Member("distance", text); }
  void ShowMarkerCount(std::string_view text) override { Member("count", text); }
  void ShowDirection(std::string_view text) override { Member("direction", text); }
  void AddCodeLine(const CodeLine& line) override { AddCodeLineAsBlock(line); }
  void PrepareCodeLine(const CodeLine& line, PreparedCodeLines& block) const override;
  void AddCodeLines(const PreparedCodeLines& block) override;
  void EndSegment() override;
  void EndSegment(std::string_view error) override;

 private:
  void Key(std::string_view key);
  void Member(std::string_view key, std::string_view text);
  void String(std::string_view text);
  void OpenLines();
  void CloseLines();

  OutputBuffer& out_;
  std::string name_;  // the segment's marker name, escaped, without its quotes
  bool object_open_ = false;
  bool lines_open_ = false;
  bool first_line_ = true;
};

}  // namespace rumbalis::cli
