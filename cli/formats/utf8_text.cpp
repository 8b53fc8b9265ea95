#include "cli/formats/utf8_text.h"

#include <nlohmann/json.hpp>

#include "cli/formats/json_string.h"

namespace rumbalis::cli {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The JSON library's strict UTF-8 decoder does the repair (overlong forms, encoded
// surrogates, stray and truncated bytes each become U+FFFD); reading its escaped output back
// gives the repaired text.
std::string ValidUtf8(std::string_view text) {
  return nlohmann::json::parse(JsonString(text)).get<std::string>();
}

// In valid UTF-8 without surrogates, the characters that XML 1.0 does not allow are the
// control characters other than tab, line feed and carriage return (single bytes), and
// U+FFFE and U+FFFF.
std::string WithXmlCharactersOnly(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') {
      result.append(kReplacementCharacter);
    } else if (text.substr(i, 3) == "\xEF\xBF\xBE" || text.substr(i, 3) == "\xEF\xBF\xBF") {
      result.append(kReplacementCharacter);
      i += 2;
    } else {
      result += text[i];
    }
  }
  return result;
}

}  // namespace

std::string ReplaceInvalidCharacters(std::string_view text, AllowedCharacters allowed) {
  const std::string valid = ValidUtf8(text);
  return allowed == AllowedCharacters::kXml ? WithXmlCharactersOnly(valid) : valid;
}

}  // namespace rumbalis::cli
