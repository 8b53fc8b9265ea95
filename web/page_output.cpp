#include "web/page_output.h"

namespace rumbalis::web {

void PageOutput::Reset() {
  list_cleared_ = false;
  distance_.reset();
  marker_count_.reset();
  direction_.reset();
  DropLines();
  list_ = std::string();
}

void PageOutput::ClearCodeList() {
  list_cleared_ = true;
}

void PageOutput::ShowDistance(std::string_view text) {
  distance_.emplace(text);
}

void PageOutput::ShowMarkerCount(std::string_view text) {
  marker_count_.emplace(text);
}

void PageOutput::ShowDirection(std::string_view text) {
  direction_.emplace(text);
}

void PageOutput::ExpectCodeLines(std::uint32_t count, std::size_t first_line_length) {
  batch_.Expect(count, first_line_length);
  line_starts_.reserve(std::size_t{count} + 1);
}

void PageOutput::AddCodeLine(const CodeLine& line) {
  try {
    batch_.Add(line.Text);
  } catch (const CodeListTooLong&) {
    DropLines();  // the batch has dropped its lines: their starts go too
    throw;
  }
  line_starts_.push_back(units_);
  // Only the marker name can hold characters beyond ASCII.
  units_ +=
      static_cast<std::uint32_t>(line.Text.size() - line.Name.size()) + Utf16Length(line.Name) + 2;
}

void PageOutput::Finish() {
  line_starts_.push_back(units_);
  list_ = batch_.Take();
  units_ = 0;
}

void PageOutput::DropLines() {
  batch_.Clear();
  line_starts_ = std::vector<std::uint32_t>();
  units_ = 0;
}

std::uint32_t Utf16Length(std::string_view utf8) {
  std::uint32_t units = 0;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) ++units;  // each character has one byte that is no continuation
    if (byte >= 0xF0) ++units;           // a four-byte character is a surrogate pair
  }
  return units;
}

}  // namespace rumbalis::web
