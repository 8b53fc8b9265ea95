// The marker lines as plain text, one per line; with the summary, each segment's three
// results first, each after the caption the window shows beside it.
#pragma once

#include <string_view>

#include "cli/formats/format_output.h"
#include "cli/output_buffer.h"

namespace rumbalis::cli {

class LinesOutput : public FormatOutput, private CodeLinePreparer {
 public:
  LinesOutput(OutputBuffer& out, bool summary, bool crlf)
      : out_(out), summary_(summary), line_end_(crlf ? "\r\n" : "\n") {}

  void ShowDistance(std::string_view text) override;
  void ShowMarkerCount(std::string_view text) override;
  void ShowDirection(std::string_view text) override;
  void AddCodeLine(std::string_view line) override {
    out_.Append(line);
    out_.Append(line_end_);
  }
  const CodeLinePreparer* Preparer() const override { return this; }
  void AddPreparedCodeLines(const PreparedCodeLines& block) override {
    out_.WriteThrough(block.text);
  }

 private:
  void Prepare(const CodeLine& line, PreparedCodeLines& block) const override {
    block.text.append(line.text);
    block.text.append(line_end_);
  }
  void SummaryLine(std::string_view caption, std::string_view text, std::string_view unit = {});

  OutputBuffer& out_;
  bool summary_;
  std::string_view line_end_;
};

}  // namespace rumbalis::cli
