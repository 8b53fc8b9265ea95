/*
 * Replaces control characters in one pass over the bytes, copying into the caller's buffer from
 * the first one found, so that a name without any costs no copy.
 */
#include "cli/routes/name_controls.h"

#include <algorithm>

namespace rumbalis::cli {
namespace {

// Taken as unsigned, or the bytes of non-ASCII letters could be negative and pass for controls.
bool IsC0OrDelete(unsigned char c) {
  return c < 0x20 || c == 0x7F;
}

// The first byte of a C1 control in UTF-8, \xC2 then \x80 to \x9F.
bool StartsC1(std::string_view text, std::size_t i) {
  return static_cast<unsigned char>(text[i]) == 0xC2 && i + 1 < text.size() &&
         static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
         static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

}  // namespace

std::string_view WithoutControls(std::string_view name, std::string& buffer) {
  std::size_t i = 0;
  while (i < name.size() && !IsC0OrDelete(name[i]) && !StartsC1(name, i)) ++i;
  if (i == name.size()) return name;
  buffer.assign(name.substr(0, i));
  for (; i < name.size(); ++i) {
    if (StartsC1(name, i)) {
      buffer += ' ';
      // Steps over the control's second byte: "a\xC2\x85b" becomes "a b".
      ++i;
    } else {
      buffer += IsC0OrDelete(name[i]) ? ' ' : name[i];
    }
  }
  return buffer;
}

}  // namespace rumbalis::cli
