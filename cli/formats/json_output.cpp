#include "cli/formats/json_output.h"

#include <string>

#include "cli/formats/json_string.h"

namespace rumbalis::cli {

void JsonOutput::AddCodeLine(const CodeLine& line) {
  OpenLines();
  if (!first_line_) out_.Append(',');
  first_line_ = false;
  String(line.Text);
}

void JsonOutput::BeginSegment(std::string_view) {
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
