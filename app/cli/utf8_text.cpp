#include "utf8_text.h"

#include <libxml/chvalid.h>
#include <libxml/xmlstring.h>

#include <climits>

namespace rumbalis::cli {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

bool IsUnicodeScalar(int c) { return c >= 0 && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF); }

}  // namespace

// libxml2 decodes each character (refusing overlong and truncated forms).
std::string ReplaceInvalidCharacters(std::string_view text, AllowedCharacters allowed) {
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) {
    int length = static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX));
    const int c = xmlGetUTF8Char(reinterpret_cast<const unsigned char*>(text.data()), &length);
    const bool valid = length > 0 && IsUnicodeScalar(c) &&
                       (allowed == AllowedCharacters::kUnicode || xmlIsCharQ(c));
    if (valid) {
      result.append(text.substr(0, static_cast<std::size_t>(length)));
      text.remove_prefix(static_cast<std::size_t>(length));
    } else {
      result.append(kReplacementCharacter);
      text.remove_prefix(1);
    }
  }
  return result;
}

}  // namespace rumbalis::cli
