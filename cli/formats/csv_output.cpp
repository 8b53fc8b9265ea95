#include "cli/formats/csv_output.h"

#include "cli/formats/utf8_text.h"

namespace rumbalis::cli {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

void CsvOutput::BeginDocument() {
  out_.Append("lon,lat,name");
  out_.Append(line_end_);
}

// A field with a comma, a quote or a line break goes in quotes, its quotes doubled; so does
// one with blanks at either end, which many readers would otherwise trim.
void CsvOutput::SetMarkerName(std::string_view marker_name) {
  const std::string name = ReplaceInvalidCharacters(marker_name, AllowedCharacters::kUnicode);
  const bool blank_at_end = !name.empty() && (IsBlank(name.front()) || IsBlank(name.back()));
  const bool quoted = blank_at_end || name.find_first_of(",\"\r\n") != std::string::npos;
  name_start_.assign(1, ',');
  if (quoted) name_start_ += '"';
  for (const char c : name) {
    if (c == '"') name_start_ += '"';
    name_start_ += c;
  }
  row_end_.clear();
  if (quoted) row_end_ += '"';
  row_end_.append(line_end_);
}

// Few pieces, each as long as it can be: a row's worth of short appends costs more than the
// copying.
void CsvOutput::AppendMarker(const CodeLine& line, PreparedText& text) const {
  text.append(line.Lon);
  text += ',';
  text.append(line.Lat);
  text.append(name_start_);
  text.append(line.Index);
  text.append(row_end_);
}

}  // namespace rumbalis::cli
