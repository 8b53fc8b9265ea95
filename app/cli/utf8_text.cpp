#include "utf8_text.h"

#include <libxml/chvalid.h>
#include <libxml/xmlstring.h>

#include <climits>
#include <nlohmann/json.hpp>

namespace rumbalis::cli {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The JSON library's strict UTF-8 decoder does the repair (overlong forms, encoded
// surrogates, stray and truncated bytes each become U+FFFD); reading its escaped output back
// gives the repaired text.
std::string ValidUtf8(std::string_view text) {
  const std::string escaped = nlohmann::json(std::string(text))
                                  .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return nlohmann::json::parse(escaped).get<std::string>();
}

// In valid UTF-8, libxml2 tells each character's length and whether XML allows it.
std::string WithXmlCharactersOnly(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) {
    int length = static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX));
    const int c = xmlGetUTF8Char(reinterpret_cast<const unsigned char*>(text.data()), &length);
    if (c < 0 || length <= 0) length = 1;  // cannot happen in valid UTF-8; never loop
    const auto size = static_cast<std::size_t>(length);
    result.append(c >= 0 && xmlIsCharQ(c) ? text.substr(0, size) : kReplacementCharacter);
    text.remove_prefix(size);
  }
  return result;
}

}  // namespace

std::string ReplaceInvalidCharacters(std::string_view text, AllowedCharacters allowed) {
  const std::string valid = ValidUtf8(text);
  return allowed == AllowedCharacters::kXml ? WithXmlCharactersOnly(valid) : valid;
}

}  // namespace rumbalis::cli
