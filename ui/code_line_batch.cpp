/*
 * Gathers lines into one text with CRLF breaks, within a line and a byte limit, until Take hands
 * it over. Exceeding a limit empties the batch before the exception leaves.
 */
#include "ui/code_line_batch.h"

#include <utility>

namespace rumbalis {

CodeListTooLong::CodeListTooLong()
    : std::runtime_error("Demasiados marcadores: la lista de código admite hasta " +
                         std::to_string(kCodeListMaxLines) + " líneas y " +
                         std::to_string(kCodeListMaxBytes / (1024 * 1024)) + " MB de texto") {}

void CodeLineBatch::Add(std::string_view line) {
  constexpr std::string_view kLineBreak = "\r\n";
  // Add keeps text_ within the byte limit, so this subtraction cannot wrap.
  if (lines_ + 1 > kCodeListMaxLines ||
      line.size() + kLineBreak.size() > kCodeListMaxBytes - text_.size()) {
    Clear();
    throw CodeListTooLong();
  }
  text_.append(line).append(kLineBreak);
  ++lines_;
}

void CodeLineBatch::Expect(std::size_t lines) {
  if (lines_ + lines > kCodeListMaxLines) {
    Clear();
    throw CodeListTooLong();
  }
}

void CodeLineBatch::Clear() {
  // A new string, since clear() would usually keep the memory.
  text_ = std::string();
  lines_ = 0;
}

std::string CodeLineBatch::Take() {
  lines_ = 0;
  return std::exchange(text_, std::string());
}

}  // namespace rumbalis
