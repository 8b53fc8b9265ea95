/*
 * Turns a 64-bit integer into decimal text with blanks in front; the buffer and string forms both
 * go through the pointer form.
 */
#include <charconv>

#include "core/text/format_text.h"
#include "core/text/internal/padded_text.h"

namespace rumbalis {

std::size_t WriteIntegerText(char* out, std::int64_t value, int width) {
  // The longest value, -9223372036854775808, takes 20 characters, so to_chars always has room.
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return EmitPadded(out, digits, static_cast<std::size_t>(end - digits), width);
}

std::size_t WriteIntegerText(NumberTextBuffer& out, std::int64_t value, int width) {
  return WriteIntegerText(out.data(), value, width);
}

std::string FormatIntegerText(std::int64_t value, int width) {
  NumberTextBuffer buffer;
  return std::string(buffer.data(), WriteIntegerText(buffer, value, width));
}

}  // namespace rumbalis
