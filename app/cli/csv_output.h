// CSV: a header "lon,lat,name", then one row per marker with the marker line's coordinate
// texts and the marker's name (base name and index), quoted where the CSV rules need it.
#pragma once

#include <string>
#include <string_view>

#include "core/segment_output.h"
#include "map_output.h"
#include "output_buffer.h"

namespace rumbalis::cli {

class CsvOutput : public MapOutput, private CodeLinePreparer {
 public:
  CsvOutput(OutputBuffer& out, bool crlf) : out_(out), line_end_(crlf ? "\r\n" : "\n") {}

  void BeginDocument() override;
  const CodeLinePreparer* Preparer() const override { return this; }
  void AddPreparedCodeLines(const PreparedCodeLines& block) override;

 private:
  void SetMarkerName(std::string_view marker_name) override;
  void WriteMarker(const MarkerFields& marker) override;
  void Prepare(const CodeLine& line, PreparedCodeLines& block) const override;
  void AppendRow(const MarkerFields& marker, PreparedText& text) const;

  OutputBuffer& out_;
  std::string_view line_end_;
  std::string name_start_;  // from the comma before the name field up to the index
  std::string row_end_;     // the closing quote, if any, and the line end
  PreparedText row_;        // reused for each row
};

}  // namespace rumbalis::cli
