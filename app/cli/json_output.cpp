#include "json_output.h"

#include <nlohmann/json.hpp>
#include <string>

namespace rumbalis::cli {

void JsonOutput::AddCodeLine(std::string_view line) {
  OpenLines();
  if (!first_line_) out_.Append(',');
  first_line_ = false;
  String(line);
}

void JsonOutput::Finish() {
  OpenLines();  // a run without markers still has its (empty) list
  CloseLines();
  out_.Append("}\n");
}

void JsonOutput::Finish(std::string_view error) {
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

// The library does the escaping; bytes that are not UTF-8 become U+FFFD.
void JsonOutput::String(std::string_view text) {
  out_.Append(nlohmann::json(std::string(text))
                  .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace rumbalis::cli
