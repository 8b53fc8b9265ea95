// CSV: a header "lon,lat,name", then one row per marker with the marker line's coordinate
// texts and the marker's name (base name and index), quoted where the CSV rules need it.
#pragma once

#include <string>
#include <string_view>

#include "cli/formats/map_output.h"
#include "cli/formats/preparing_map_output.h"
#include "cli/output_buffer.h"

namespace rumbalis::cli {

class CsvOutput : public PreparingMapOutput<MapOutput> {
 public:
  CsvOutput(OutputBuffer& out, bool crlf)
      : PreparingMapOutput(out), line_end_(crlf ? "\r\n" : "\n") {}

  void BeginDocument() override;

 private:
  void SetMarkerName(std::string_view marker_name) override;
  void AppendMarker(const CodeLine& line, PreparedText& text) const override;

  std::string_view line_end_;
  std::string name_start_;  // from the comma before the name field up to the index
  std::string row_end_;     // the closing quote, if any, and the line end
};

}  // namespace rumbalis::cli
