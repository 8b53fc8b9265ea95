#include "window/code_line_batch.h"

#include <algorithm>
#include <utility>

namespace rumbalis::window {

CodeListTooLong::CodeListTooLong()
    : std::runtime_error("Demasiados marcadores: la lista de código admite hasta " +
                         std::to_string(kCodeListMaxLines) + " líneas y " +
                         std::to_string(kCodeListMaxBytes / (1024 * 1024)) + " MB de texto") {}

void CodeLineBatch::Add(std::string_view line) {
  constexpr std::string_view kLineBreak = "\r\n";
  if (lines_ + 1 > kCodeListMaxLines ||
      line.size() + kLineBreak.size() > kCodeListMaxBytes - text_.size()) {
    Clear();
    throw CodeListTooLong();
  }
  text_.append(line).append(kLineBreak);
  ++lines_;
}

void CodeLineBatch::Expect(std::size_t lines, std::size_t line_length) {
  if (lines_ + lines > kCodeListMaxLines) {
    Clear();
    throw CodeListTooLong();
  }
  // Room for the line break and for longer marker numbers further down the list; growing the
  // text by doubling would copy it over and over.
  constexpr std::size_t kSlack = 2 + 8;
  const std::size_t per_line = std::min(line_length + kSlack, kCodeListMaxBytes);
  text_.reserve(text_.size() + std::min(lines * per_line, kCodeListMaxBytes));
}

void CodeLineBatch::Clear() {
  text_ = std::string();
  lines_ = 0;
}

std::string CodeLineBatch::Take() {
  lines_ = 0;
  return std::exchange(text_, std::string());
}

}  // namespace rumbalis::window
