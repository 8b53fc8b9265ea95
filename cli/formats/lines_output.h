// The marker lines as plain text, one per line; with the summary, each segment's three
// results first, each after the caption the window shows beside it.
#pragma once

#include <string_view>

#include "cli/formats/format_output.h"
#include "cli/output_buffer.h"
#include "core/segment/code_line_blocks.h"

namespace rumbalis::cli {

class LinesOutput : public FormatOutput, public CodeLineBlocks {
 public:
  LinesOutput(OutputBuffer& out, bool summary, bool crlf)
      : out_(out), summary_(summary), line_end_(crlf ? "\r\n" : "\n") {}

  void ShowDistance(std::string_view text) override;
  void ShowMarkerCount(std::string_view text) override;
  void ShowDirection(std::string_view text) override;
  void AddCodeLine(const CodeLine& line) override { AddCodeLineAsBlock(line); }

 private:
  void PrepareCodeLine(const CodeLine& line, PreparedCodeLines& block) const override {
    block.Text.append(line.Text);
    block.Text.append(line_end_);
  }
  void AddCodeLines(const PreparedCodeLines& block) override { out_.Append(block.Text); }
  void SummaryLine(std::string_view caption, std::string_view text, std::string_view unit = {});

  OutputBuffer& out_;
  bool summary_;
  std::string_view line_end_;
};

}  // namespace rumbalis::cli
