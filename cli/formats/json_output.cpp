#include "cli/formats/json_output.h"

#include <string>

#include "cli/formats/json_string.h"

namespace rumbalis::cli {

// Only the name can hold characters that JSON escapes: the rest of the line is the marker's
// number texts and fixed ASCII, which stand in a JSON string as they are. So each line is its
// own text with the name, escaped once per segment, in place of the name.
void JsonOutput::PrepareCodeLine(const CodeLine& line, PreparedCodeLines& block) const {
  const std::string_view text = line.Text;
  const auto name_start = static_cast<std::size_t>(line.Name.data() - text.data());
  block.Text += ",\"";
  block.Text.append(text.substr(0, name_start));
  block.Text.append(name_);
  block.Text.append(text.substr(name_start + line.Name.size()));
  block.Text += '"';
}

// Each line comes after its separator, which the first line of the list goes without.
void JsonOutput::AddCodeLines(const PreparedCodeLines& block) {
  std::string_view text = block.Text;
  if (text.empty()) return;
  OpenLines();
  if (first_line_) text.remove_prefix(1);
  first_line_ = false;
  out_.Append(text);
}

void JsonOutput::BeginSegment(std::string_view marker_name) {
  name_ = JsonString(marker_name);
  name_ = name_.substr(1, name_.size() - 2);
  object_open_ = false;
  lines_open_ = false;
  first_line_ = true;
}

void JsonOutput::EndSegment() {
  OpenLines();  // a run without markers still has its (empty) list
  CloseLines();
  out_.Append("}\n");
}

void JsonOutput::EndSegment(std::string_view error) {
  CloseLines();
  Member("error", error);
  out_.Append("}\n");
}

void JsonOutput::OpenLines() {
  if (lines_open_) return;
  Key("lines");
  out_.Append('[');
  lines_open_ = true;
}

void JsonOutput::CloseLines() {
  if (lines_open_) out_.Append(']');
}

void JsonOutput::Key(std::string_view key) {
  out_.Append(object_open_ ? ',' : '{');
  object_open_ = true;
  String(key);
  out_.Append(':');
}

void JsonOutput::Member(std::string_view key, std::string_view text) {
  Key(key);
  String(text);
}

void JsonOutput::String(std::string_view text) {
  out_.Append(JsonString(text));
}

}  // namespace rumbalis::cli
